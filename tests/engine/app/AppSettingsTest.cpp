/*
 * Checks how the save folder is chosen: under XDG_DATA_HOME, else under HOME's .local/share, else
 * a local name ending in "-save". An empty program folder gives an empty path.
 */
#include "engine/app/AppSettings.h"

#include <gtest/gtest.h>

#include <stdlib.h>

TEST(AppSettings, TheSaveFolderIsNamedByTheProgram) {
    struct Case {
        const char* xdg;   // nullptr: unset
        const char* home;  // nullptr: unset
        const char* folder;
        const char* expected;
    };
    const Case cases[] = {
        {"/data", "/home/p", "deck", "/data/deck"},
        {"", "/home/p", "deck", "/home/p/.local/share/deck"},
        {nullptr, "/home/p", "deck", "/home/p/.local/share/deck"},
        {nullptr, nullptr, "deck", "deck-save"},
        {"/data", "/home/p", "", ""},
    };
    for (const Case& c : cases) {
        // Both variables are set or unset for each case, because the environment carries over from
        // the case before.
        if (c.xdg)
            setenv("XDG_DATA_HOME", c.xdg, 1);
        else
            unsetenv("XDG_DATA_HOME");
        if (c.home)
            setenv("HOME", c.home, 1);
        else
            unsetenv("HOME");
        EXPECT_EQ(engine::DefaultSaveDirectory({"Title", c.folder, "test 1"}), c.expected)
            << c.expected;
    }
}
