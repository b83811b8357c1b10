// The adapter library as the program loads it: the shared object built beside the tests.
#include "comm/ProtocolHost.h"
#include "comm/ebus/EBusLibrary.h"
#include "comm/ebus/EBusProtocol.h"
#include "sim/runtime/SimRuntime.h"
#include "support/RecordingUserInterface.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ardulen;

namespace {

struct LibraryTest : ::testing::Test {
    SimRuntime rt;
    test::RecordingUserInterface ui;
    Services services{rt, ui};
};

} // namespace

TEST_F(LibraryTest, LoadsEveryEntryPoint) {
    EBusLibrary lib(services, QStringLiteral(ARDULEN_EBUS_LIBRARY_PATH));
    ASSERT_TRUE(lib.LoadEBusLibrary()) << ui.messages.join('|').toStdString();
    EXPECT_TRUE(lib.LoadEBusLibrary()); // loaded already
    EXPECT_TRUE(lib.adapterConfigAvailable());
    int version = 0, driver = -1;
    EXPECT_TRUE(lib.getVersion(version, driver));
    EXPECT_EQ(version, 100);
    EXPECT_EQ(driver, 0);
    EXPECT_FALSE(lib.checkConnection());
    lib.UnloadEBusLibrary();
    EXPECT_FALSE(lib.isLoaded());
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(LibraryTest, MissingLibraryOrEntryPointIsNamed) {
    struct Case {
        const char* path;
        const char* message;
    };
    for (const Case& c :
         {Case{"/nonexistent/dir/libardulen-ebus.so", "LoadLibrary(libardulen-ebus.so) failed!"},
          Case{"libm.so.6", "Function \"eBusAllocHandle\" not found"}}) {
        ui.messages.clear();
        EBusLibrary lib(services, QString::fromLatin1(c.path));
        EXPECT_FALSE(lib.LoadEBusLibrary());
        EXPECT_FALSE(lib.isLoaded());
        EXPECT_EQ(ui.messages, QStringList{QString::fromLatin1(c.message)});
    }
}

TEST_F(LibraryTest, AdapterThatCannotBeOpenedLeavesTheProtocolClosed) {
    ProtocolHost host(services);
    auto lib = std::make_unique<EBusLibrary>(services, QStringLiteral(ARDULEN_EBUS_LIBRARY_PATH));
    lib->setPortDevice(2, QStringLiteral("/nonexistent/ttyEBUS"));
    auto p = std::make_unique<TeBusProtocol>(host, std::move(lib));
    TeBusProtocol* proto = p.get();
    host.setProtocol(std::move(p));
    proto->Settings.ConnectionType = 1;
    proto->Settings.Port = 2;
    EXPECT_FALSE(proto->Open());
    EXPECT_EQ(ui.messages, QStringList{"Connecting error!"});
    EXPECT_EQ(proto->StatusText(), "eBus - Offline");
    EXPECT_TRUE(proto->Close());
}

TEST_F(LibraryTest, ConnectSettingsComeFromTheFileBesideTheProgramSettings) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile f(dir.filePath(QStringLiteral("ardulen-ebus.ini")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("; written by hand\r\n[Other]\r\nConnectType=30\r\n[eBUS DLL]\r\n"
            "connecttype=20\r\nConnectingPort=$3\r\nConnectDialog=x\r\n");
    f.close();
    EBusLibrary lib(services, QStringLiteral(ARDULEN_EBUS_LIBRARY_PATH));
    lib.setConfigDirectory(dir.path());
    const EBusLibraryConfig c = lib.readConfig();
    EXPECT_EQ(c.connectType, 20);
    EXPECT_EQ(c.connectingPort, 3);
    EXPECT_EQ(c.connectDialog, 0);
}
