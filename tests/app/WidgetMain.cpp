#include <QApplication>
#include <gtest/gtest.h>

// Widget tests need a QApplication, not the QCoreApplication of the shared main.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ardulen"));
    return RUN_ALL_TESTS();
}
