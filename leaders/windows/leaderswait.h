#pragma once

// own
#include "gameports.h"
#include "leadersfile.h"
#include "tform.h"

// Qt
#include <QPointer>

class QLabel;
class QWidget;

// How the windows wait for another copy of Tavilo that holds the leaders table: every pause
// handles the events that are waiting, so the windows keep answering, and once the wait has
// lasted about a second a small window over the game tells the player what it waits for. The
// wait is given up when the program ends.
class TLeadersWaitNotice : public ILeadersWait
{
public:
    TLeadersWaitNotice(ISystem& system, const TWindowServices& services);
    ~TLeadersWaitNotice() override;
    TLeadersWaitNotice(const TLeadersWaitNotice&) = delete;
    TLeadersWaitNotice& operator=(const TLeadersWaitNotice&) = delete;

    // The window the notice is centred over; until there is one, the screen.
    QWidget* Owner = nullptr;

    bool Pause(int milliseconds) override;
    void Waiting(bool waiting) override;

    // The notice while it shows, or null.
    QLabel* Notice() const;

private:
    ISystem& m_system;
    const TWindowServices& m_services;
    // Waits inside waits (the leaders window opened while a result waits to be stored) each
    // tell and untell; the notice shows while any of them is told.
    int m_told = 0;
    QPointer<QLabel> m_notice;
};
