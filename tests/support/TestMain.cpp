#include <QCoreApplication>
#include <gtest/gtest.h>

// One application object for every test binary; widget tests link their own main.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
