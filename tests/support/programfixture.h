#pragma once

// own
#include "mainwindow.h"
#include "messageboxes.h"
#include "program.h"
#include "testsystem.h"

// Qt
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

// Std
#include <memory>

// The whole program for a window test, run from a fresh working directory (where "Leads.dat"
// lives), on a test system (pauses that take no time, the test's clock) with every message box
// answered by the test. Build one in init(), call Start(), and check Finish() in cleanup().
class ProgramFixture
{
public:
    ProgramFixture()
        : m_previousFolder(QDir::currentPath())
    {
        QDir::setCurrent(m_folder.path());
    }
    ~ProgramFixture()
    {
        Running.reset();
        QDir::setCurrent(m_previousFolder);
    }
    ProgramFixture(const ProgramFixture&) = delete;
    ProgramFixture& operator=(const ProgramFixture&) = delete;

    QString FilePath(const QString& name) const { return m_folder.filePath(name); }

    // Creates the program's windows, all hidden.
    void Create()
    {
        ProgramPlaces places = ProgramPlaces::OfThisSystem(Language);
        // The player's own settings stay out of the tests: each reads the fixture's own.
        places.Settings = Settings.isEmpty() ? FilePath(QStringLiteral("tavilo.conf")) : Settings;
        Running = std::make_unique<Program>(System, *Boxes, places);
    }

    // Creates the program's windows and shows the main window, as the program starts.
    void Start()
    {
        Create();
        Running->MainWindow->Show();
        QVERIFY(QTest::qWaitForWindowExposed(Running->MainWindow));
    }

    // Ends the program and tells which message boxes nobody expected.
    QStringList Finish()
    {
        Running.reset();
        return Boxes->Unexpected;
    }

    // The language of the program's texts that the test has put in force ("" English).
    QString Language;
    // The settings file the program reads, when not the fixture's own (missing) one.
    QString Settings;
    TestSystem System;
    // Both outlive the program.
    std::unique_ptr<MessageBoxes> Boxes = std::make_unique<MessageBoxes>();
    std::unique_ptr<Program> Running;

private:
    QTemporaryDir m_folder;
    QString m_previousFolder;
};
