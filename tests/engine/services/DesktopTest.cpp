/*
 * Checks what the desktop service passes to the program that opens links and pictures, and which
 * requests it refuses.
 */
#include "engine/services/Desktop.h"

#include <sys/stat.h>

#include "engine/data/Yaml.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using DesktopTest = EngineTest;

TEST_F(DesktopTest, ALinkReachesTheOpenerAsOneUntouchedArgument) {
    const TemporaryFolder folder;
    const std::string opener = folder.Path() + "/opener";
    folder.Write("opener", "#!/bin/sh\nprintf '%s|%s' $# \"$1\" > \"$0.pipe\"\n");
    chmod(opener.c_str(), S_IRWXU);
    // The opener writes its argument count and first argument into this pipe. Opening a pipe to
    // read blocks until a writer comes, so the final read needs no sleep.
    ASSERT_EQ(mkfifo((opener + ".pipe").c_str(), S_IRWXU), 0);

    const std::string link = "https://example.org/?a=$(false) b;'c'&d";
    Desktop::Instance().SetOpener(opener);
    ASSERT_TRUE(Desktop::Instance().OpenLink(link));
    EXPECT_EQ(ReadWholeFile(opener + ".pipe"), "1|" + link);
}

TEST_F(DesktopTest, OnlyWebLinksAndExistingPicturesAreHandedOver) {
    Desktop& desktop = Desktop::Instance();
    for (const char* link : {"", "--help", "/usr/bin/id", "file:///etc/passwd"}) EXPECT_FALSE(desktop.OpenLink(link));

    const std::string picture = m_profile.Path() + "/picture.png";
    EXPECT_FALSE(desktop.Share("", "#tag", picture));
    m_profile.Write("picture.png", "x");
    EXPECT_TRUE(desktop.Share("", "#tag", picture));
    // The refused first call leaves no entry, so the list holds the picture once.
    EXPECT_THAT(desktop.Opened(), testing::ElementsAre(picture));
}

}  // namespace
