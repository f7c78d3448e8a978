// own
#include "firstpaint.h"

// Qt
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>
#include <QWidget>

// The baseline of the start-up benchmark: an empty Qt Widgets window of the main window's size,
// with a menu of the same commands, ending once it has first been painted.
int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Empty"));

    QWidget window;
    window.setWindowTitle(QStringLiteral("Empty"));
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto* menuBar = new QMenuBar(&window);
    menuBar->setNativeMenuBar(false);
    QMenu* game = menuBar->addMenu(QStringLiteral("&Game"));
    game->addAction(QStringLiteral("&New"))->setShortcut(Qt::Key_F2);
    game->addAction(QStringLiteral("&Leads"))->setShortcut(Qt::Key_F3);
    game->addSeparator();
    game->addAction(QStringLiteral("&Show!"))->setShortcut(Qt::Key_F4);
    game->addSeparator();
    game->addAction(QStringLiteral("&Exit"))->setShortcut(Qt::Key_F10);
    menuBar->addAction(QStringLiteral("&Options"));
    menuBar->addMenu(QStringLiteral("&Help"))->addAction(QStringLiteral("&About"));
    layout->setMenuBar(menuBar);
    auto* client = new QWidget(&window);
    client->setFixedSize(500, 505);
    layout->addWidget(client);

    FirstPaintProbe probe(client);
    window.show();
    return QApplication::exec();
}
