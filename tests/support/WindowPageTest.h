#pragma once
// The fixture of a test of the main window's pages: the window offscreen in German on
// fresh settings, a temporary folder Root (ending in "/"), and scripted dialogs. An
// answer scripted but never asked for fails the test.

#include "localisation/fktSprache.h"
#include "platform/fs/FileSystem.h"
#include "shell/Haupt.h"
#include "support/MainWindowFixture.h"
#include "support/ScriptedModals.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

class WindowPageTest : public testing::Test {
private:
    QTemporaryDir dir_; // outlives the window

protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        Root = dir_.path() + u'/';
        Sprache = 0;
        LanguageIndex = 0;
        f = &window_.Create();
    }
    void TearDown() override
    {
        EXPECT_EQ(modals.pending(), 0u) << "a scripted answer was not asked for";
        window_.reset();
        Sprache = 0;
        LanguageIndex = 0;
    }

    // The window shown and active at 1024 x 700, its left explorer in the new folder
    // Root + Name holding a.txt and b.txt; Folder is that folder, ending in "/".
    void ShowWindowOnTwoFiles(const QString &Name)
    {
        Folder = Root + Name + u'/';
        ASSERT_TRUE(fs::createFolders(Folder));
        for (const char *name : {"a.txt", "b.txt"})
            ASSERT_TRUE(fs::writeFileAtomic(Folder + name, "x"));
        f->setWindowState(Qt::WindowNoState);
        f->resize(1024, 700);
        f->show();
        QApplication::setActiveWindow(f);
        ASSERT_TRUE(QTest::qWaitForWindowActive(f));
        ASSERT_TRUE(f->ShellTreeView01->setPath(Folder));
        ActiveExplorer = 1;
    }

    QString Root;
    QString Folder;
    ScriptedModals modals;
    MainWindowFixture window_;
    THauptForm *f = nullptr;
};
