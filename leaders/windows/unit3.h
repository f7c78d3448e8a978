#pragma once

// own
#include "bevelpanel.h"
#include "clickdetector.h"
#include "gamestate.h"
#include "leadersfile.h"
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
class TForm3 : public TForm
{
    Q_OBJECT

public:
    // Waits for another copy of the game that holds the table through leadersWait, when given.
    TForm3(TWindowServices& services, QWidget* owner, GameState& game,
        TLeadersRecord& leadersRecord, ILeadersWait* leadersWait = nullptr);

    // The table.
    TContent<TLeadersTable*> Panel1 { this };
    // The column headings "Name" and "Points".
    TContent<QLabel*> Label7 { this };
    TContent<QLabel*> Label8 { this };
    // Row k's rank, name and points. The ranks are Label9 to Label17 with Label3 in row 8, the
    // names Label18 to Label27, the points Label28 to Label37.
    TContent<std::array<QLabel*, 10>> RankLabels { this };
    TContent<std::array<QLabel*, 10>> NameLabels { this };
    TContent<std::array<QLabel*, 10>> PointsLabels { this };
    // "Clear" and "OK".
    TContent<QToolButton*> SpeedButton1 { this };
    TContent<QToolButton*> SpeedButton2 { this };

    // Enter (character 13) closes the window; every other character is ignored.
    void FormKeyPress(QChar key);
    // A click on the window's edge, the panel or any label closes the window.
    void FormClick();
    void Panel1Click();
    void LabelClick();
    // Asks "Are you shure?", deletes the file on Yes, and shows the table as the file then
    // holds it; the window stays open.
    void SpeedButton1Click();
    void SpeedButton2Click();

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
    TLeadersRecord& m_leadersRecord;
    ILeadersWait* m_leadersWait;
    TClickDetector m_click;
};
