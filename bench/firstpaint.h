#pragma once

// Qt
#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

// Std
#include <cstdio>
#include <time.h>

// Marks the moment of the first paint for an instruction count: bench/instructions.py has
// callgrind write its count when this is called. It does nothing, and is never inlined.
extern "C" __attribute__((noinline)) inline void TaviloFirstPaintReached()
{
    asm volatile("" ::: "memory");
}

// For the start-up benchmark: once watched has been painted for the first time and that paint
// has reached the window system, prints the monotonic clock in nanoseconds as
// "first-paint-ns <n>" and ends the event loop. The runner compares it with the moment it
// started the process.
class FirstPaintProbe : public QObject
{
public:
    explicit FirstPaintProbe(QWidget* watched)
        : m_watched(watched)
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (object == m_watched && event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            // The window's paint is flushed once every widget in it is painted; the timer
            // fires after that.
            QTimer::singleShot(0, [] {
                TaviloFirstPaintReached();
                timespec now {};
                clock_gettime(CLOCK_MONOTONIC, &now);
                std::printf("first-paint-ns %lld\n",
                    static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return false;
    }

private:
    QWidget* m_watched;
    bool m_seen = false;
};
