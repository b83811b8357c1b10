// The committed firmware files (the demo loads them, the window tests read them) must be what
// ardulen-fwgen makes of the descriptions today; a description changed without regenerating
// would let the program and the simulator disagree.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QStringList filesIn(const QString& path) {
    return QDir(path).entryList(QDir::Files, QDir::Name);
}

QByteArray contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(GeneratedFirmwareFiles, EqualWhatFwgenMakesOfTheDescriptions) {
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    QProcess fwgen;
    fwgen.start(QStringLiteral(ARDULEN_FWGEN), {QStringLiteral("--all"), out.path()});
    ASSERT_TRUE(fwgen.waitForFinished(60'000)) << "ardulen-fwgen did not finish";
    ASSERT_EQ(fwgen.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(fwgen.exitCode(), 0) << fwgen.readAllStandardError().toStdString();

    const QString committed = QStringLiteral(ARDULEN_GENERATED_DIR);
    const std::string hint = "regenerate with: ardulen-fwgen --all sim/firmware/generated";
    const QStringList made = filesIn(out.path());
    ASSERT_FALSE(made.isEmpty());
    EXPECT_EQ(filesIn(committed), made) << hint;
    for (const QString& name : made) {
        const QByteArray expected = contents(out.filePath(name));
        const QByteArray actual = contents(committed + QLatin1Char('/') + name);
        EXPECT_EQ(actual.size(), expected.size()) << name.toStdString() << ": " << hint;
        EXPECT_TRUE(actual == expected) << name.toStdString() << " differs: " << hint;
    }
}
