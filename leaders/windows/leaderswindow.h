#pragma once

// own
#include "bevelpanel.h"
#include "clickdetector.h"
#include "gamestate.h"
#include "leadersstore.h"
#include "leaderstable.h"
#include "tform.h"

// Std
#include <array>

class QLabel;
class QToolButton;

// The leaders window: rank, name and points of the ten best results, read afresh from the file
// every time it opens. While it is open the game is busy, so the board and the menu commands
// wait. A click anywhere on it, "OK" or Enter closes it; "Clear" empties the table once the
// player confirms.
class TLeadersWindow : public TForm
{
    Q_OBJECT

public:
    TLeadersWindow(
        TWindowServices& services, QWidget* owner, GameState& game, LeadersStore& leaders);

    // Enter (character 13) closes the window; every other character is ignored.
    void FormKeyPress(QChar key);
    // A click on the window's edge, the panel or any label closes the window.
    void FormClick();
    void TableClick();
    void LabelClick();
    // Asks "Are you shure?", deletes the file on Yes, and shows the table as the file then
    // holds it; the window stays open.
    void ClearClick();
    void OkClick();

protected:
    void BuildContents() override;
    void FormShow() override;
    void FormHide() override;

    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void CreateLabels();
    // Loads the table and puts every name and every number of points on its label. When the
    // load fails the labels keep what they showed.
    void Refresh();
    // Shows the table in memory.
    void ShowRows();

    GameState& m_game;
    LeadersStore& m_leaders;
    TClickDetector m_click;
    // The controls, each made with its objectName. What screen readers read of them is given
    // where the window is named for them.
    friend void NameLeadersWindow(TLeadersWindow& form);
    // The table, "Panel1", which offers its texts by row and column.
    TContent<TLeadersTable*> m_table { this };
    // The column headings "Name" and "Points".
    TContent<QLabel*> m_nameHeading { this };
    TContent<QLabel*> m_pointsHeading { this };
    // Row k's rank, name and points. The ranks are Label9 to Label17 with Label3 in row 8, the
    // names Label18 to Label27, the points Label28 to Label37.
    TContent<std::array<QLabel*, 10>> m_rankLabels { this };
    TContent<std::array<QLabel*, 10>> m_nameLabels { this };
    TContent<std::array<QLabel*, 10>> m_pointsLabels { this };
    // "Clear" and "OK", "SpeedButton1" and "SpeedButton2".
    TContent<QToolButton*> m_clearButton { this };
    TContent<QToolButton*> m_okButton { this };
};
