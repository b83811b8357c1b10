/*
 * Checks that ShutdownSignals defers raised signals: the callback sees none while std::raise
 * returns, then gets each one in raise order once the Qt event loop runs.
 */
#include "app/ShutdownSignals.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <csignal>
#include <gtest/gtest.h>
#include <vector>

using namespace ardulen;

TEST(ShutdownSignalsTest, EachSignalArrivesOnTheEventLoopNotInTheHandler) {
    std::vector<int> got;
    {
        ShutdownSignals handlers([&](int signal) { got.push_back(signal); });
        ASSERT_TRUE(handlers.installed());
        for (int s : {SIGTERM, SIGINT, SIGHUP})
            ASSERT_EQ(std::raise(s), 0);
        EXPECT_TRUE(got.empty()) << "the handler only writes into the pipe";
        const QDeadlineTimer deadline(5000);
        // Processes events in 50 ms slices until all three signals arrive or 5000 ms pass, so a
        // lost signal fails the final check instead of hanging the test.
        while (got.size() < 3 && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    EXPECT_EQ(got, (std::vector<int>{SIGTERM, SIGINT, SIGHUP}));
}
