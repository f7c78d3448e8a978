// own
#include "filestamp.h"
#include "messagebox.h"
#include "picturesetswindow.h"
#include "picturestore.h"
#include "services.h"
#include "setfolders.h"
#include "tform.h"

// Qt
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

// Std
#include <algorithm>
#include <cstdio>
#include <optional>
#include <utility>

// The window of picture sets while it makes a set, offscreen, for bench/makeset.py:
//   bench_setswindow PHOTOS   makes a set of the photos in PHOTOS through the window and prints
//                             the longest time the GUI thread could not paint (the longest gap
//                             between the ticks of a 5 ms timer), how often the window painted,
//                             and how long the making took.
//   bench_setswindow PHOTOS cancel   presses Cancel 150 ms into the making and prints how long
//                             the press took to stop it, and how many entries it left in the
//                             folder of sets.

namespace {

// The player's answers: the folder given, its name, a drawn back, no partners; no box is ever
// answered yes.
class Answers : public ISetDialogs, public IMessageBoxes
{
public:
    explicit Answers(QString folder)
        : m_folder(std::move(folder))
    { }
    QString ChooseFolder(QWidget*) override { return m_folder; }
    std::optional<QString> AskName(
        QWidget*, const QString&, const QString&, const QString&) override
    {
        return QStringLiteral("Camera");
    }
    std::optional<QString> ChooseBack(QWidget*) override { return QString(); }
    std::optional<QString> ChoosePartners(QWidget*) override { return QString(); }
    MsgResult Show(const MessageRequest& request) override
    {
        return request.Buttons == MsgButtons::YesNo ? MsgResult::No : MsgResult::Ok;
    }

private:
    QString m_folder;
};

// Counts the paints of the window and its controls.
class PaintCounter : public QObject
{
public:
    int Paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++Paints;
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 2
        && (arguments.size() != 3 || arguments[2] != QLatin1String("cancel"))) {
        std::fprintf(stderr, "usage: bench_setswindow PHOTOS [cancel]\n");
        return 2;
    }
    const bool cancel = arguments.size() == 3;
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    Answers answers(app.arguments().at(1));
    TWindowServices services { answers };
    TSystem system;
    PictureStore pictures { RealTimeNs };
    GameState game;
    game.InputState = InputState::Ready;
    TPictureSetsWindow window(services, nullptr, game, system, answers, SystemSetDisk(), pictures,
        BundledSetsDir(), OwnSetsDir());
    window.Show();
    PaintCounter counter;
    for (QWidget* widget : window.findChildren<QWidget*>())
        widget->installEventFilter(&counter);
    window.installEventFilter(&counter);

    QElapsedTimer clock;
    qint64 lastTick = 0;
    qint64 longest = 0;
    QTimer ticks;
    ticks.setInterval(5);
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - lastTick);
        lastTick = now;
        if (!window.Making()) {
            ticks.stop();
            app.quit();
        }
    });
    QTimer::singleShot(0, [&] {
        counter.Paints = 0;
        clock.start();
        window.findChild<QPushButton*>(QStringLiteral("newButton"))->click();
        lastTick = clock.nsecsElapsed();
        ticks.start();
    });
    double cancelMs = 0;
    if (cancel) {
        QTimer::singleShot(150, [&] {
            QElapsedTimer pressed;
            pressed.start();
            window.findChild<QPushButton*>(QStringLiteral("cancelButton"))->click();
            cancelMs = double(pressed.nsecsElapsed()) / 1e6;
        });
    }
    app.exec();
    if (cancel) {
        const qsizetype left
            = QDir(OwnSetsDir())
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
                  .size();
        std::printf("cancel-ms %.1f\nleft %lld\n", cancelMs, static_cast<long long>(left));
        return left == 0 ? 0 : 1;
    }
    const bool made
        = QFileInfo(QDir(OwnSetsDir()).filePath(QStringLiteral("Camera/names.txt"))).isFile();
    std::printf("%s\nlongest-gap-ms %.1f\npaints %d\nmaking-ms %.0f\n", made ? "made" : "NOT MADE",
        double(longest) / 1e6, counter.Paints, double(clock.nsecsElapsed()) / 1e6);
    return made ? 0 : 1;
}
