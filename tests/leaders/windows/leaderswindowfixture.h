#pragma once

// own
#include "leaderstestsupport.h"
#include "codepage.h"
#include "leaderswindow.h"
#include "messageboxes.h"

// Qt
#include <QStringList>
#include <QTest>

// Std
#include <memory>
#include <optional>

// The leaders window on its own, over a game state and a record of its own, in a fresh working
// directory (where "Leads.dat" lives), with every message box answered by the test. A test class
// derives from it, calls SetUpWindow() in init() and checks what TearDownWindow() returns in
// cleanup().
class LeadersWindowFixture
{
protected:
    // A new, hidden window over a game that is ready for the player.
    void SetUpWindow()
    {
        m_folder.emplace();
        QVERIFY(m_folder->IsEntered());
        m_boxes = std::make_unique<MessageBoxes>();
        m_game = std::make_unique<GameState>();
        m_game->InputState = InputState::Ready;
        m_leaders = std::make_unique<LeadersStore>(AnsiCodePage());
        m_services = std::make_unique<TWindowServices>(TWindowServices { *m_boxes });
        m_form = std::make_unique<TLeadersWindow>(*m_services, nullptr, *m_game, *m_leaders);
    }

    // Destroys the window, leaves the folder, and tells which message boxes nobody expected.
    QStringList TearDownWindow()
    {
        m_form.reset();
        m_services.reset();
        const QStringList unexpected = m_boxes->Unexpected;
        m_boxes.reset();
        m_folder.reset();
        return unexpected;
    }

    std::optional<CurrentTempDir> m_folder;
    std::unique_ptr<MessageBoxes> m_boxes;
    std::unique_ptr<TWindowServices> m_services;
    std::unique_ptr<GameState> m_game;
    // The table the window shows, in the file "Leads.dat" of the folder.
    std::unique_ptr<LeadersStore> m_leaders;
    std::unique_ptr<TLeadersWindow> m_form;
};
