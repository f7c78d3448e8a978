#include "leaderswait.h"

// Qt
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

TLeadersWaitNotice::TLeadersWaitNotice(ISystem& system, const TWindowServices& services)
    : m_system(system)
    , m_services(services)
{ }

TLeadersWaitNotice::~TLeadersWaitNotice() { delete m_notice; }

bool TLeadersWaitNotice::Pause(int milliseconds)
{
    m_system.ProcessMessages();
    if (m_services.Terminating)
        return false;
    m_system.Sleep(milliseconds);
    return !m_services.Terminating;
}

void TLeadersWaitNotice::Waiting(bool waiting)
{
    m_told += waiting ? 1 : -1;
    if (m_told > 0 && !m_notice) {
        // A window of its own, not a box: it asks nothing and goes when the wait is over.
        auto* notice = new QLabel(QCoreApplication::translate("TLeadersWaitNotice",
            "Waiting for another Tavilo game that is using the leaders table..."));
        notice->setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint);
        notice->setWindowTitle(QStringLiteral("Tavilo"));
        notice->setMargin(16);
        notice->adjustSize();
        QRect placed(QPoint(), notice->size());
        if (Owner && Owner->isVisible())
            placed.moveCenter(Owner->frameGeometry().center());
        else if (QScreen* screen = QGuiApplication::primaryScreen())
            placed.moveCenter(screen->availableGeometry().center());
        notice->move(placed.topLeft());
        m_notice = notice;
        notice->show();
        // Painted now: the next pause may be the last for a while.
        m_system.ProcessMessages();
    } else if (m_told <= 0 && m_notice) {
        m_told = 0;
        delete m_notice;
    }
}

QLabel* TLeadersWaitNotice::Notice() const { return m_notice; }
