/*
 * Tests the per-kind file dialog texts and the helpers built on them: dialogNameFilters turns each
 * "description|patterns" pair into a Qt name filter that matches both letter cases,
 * withDefaultExtension completes a saved name, and chooseSaveFile asks with the kind's save title
 * and yields nothing on cancel.
 */
#include "params/FileKinds.h"
#include "support/RecordingUserInterface.h"

#include <QDir>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace ardulen;

namespace {

// Splits the parenthesised list that ends a Qt name filter at its spaces, so "X (*.EPX *.epx)"
// gives two patterns; a filter without such a list gives none.
QStringList patternsOf(const QString& nameFilter) {
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("\\(([^()]*)\\)$")).match(nameFilter);
    return m.captured(1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

} // namespace

TEST(FileKinds, EveryKindHasItsDialogTexts) {
    // Assumes FileKind counts up from zero with ConfigurationReport last. A kind may lack either
    // its open or its save texts, but not both.
    for (int i = 0; i <= static_cast<int>(FileKind::ConfigurationReport); ++i) {
        const auto kind = static_cast<FileKind>(i);
        const FileDialogTexts open = openTexts(kind);
        const FileDialogTexts save = saveTexts(kind);
        SCOPED_TRACE(i);
        EXPECT_FALSE(open.title.isEmpty() && save.title.isEmpty());
        for (const FileDialogTexts& t : {open, save})
            if (!t.title.isEmpty()) {
                EXPECT_EQ(t.filter.count(QLatin1Char('|')), 1);
                EXPECT_FALSE(defaultSuffix(t.defaultExtension).isEmpty());
            }
    }
    EXPECT_EQ(openTexts(FileKind::Emr).defaultExtension, ".EMR");
    EXPECT_EQ(saveTexts(FileKind::Emr).defaultExtension, "*.EMR");
    EXPECT_EQ(openTexts(FileKind::EpmOrEpk),
              (FileDialogTexts{"Parameter-Datei öffnen", "Parameter (*.EPM;*.EPK)|*.EPM;*.EPK",
                               "*.EPK;*.EPM"}));
    EXPECT_EQ(saveTexts(FileKind::ConfigurationReport).filter,
              "Parameter Konfiguration(*.TXT)|*.TXT");
    EXPECT_TRUE(openTexts(FileKind::Hst).title == "Historie-Datei öffnen");
}

TEST(FileKinds, QtFiltersFindBothCases) {
    const QStringList filters = dialogNameFilters("Epx-Parameter (*.EPX;*.KPX)|*.EPX;*.KPX");
    // Semicolons become spaces and each pattern gains its other-case twin; any further "|" pairs
    // become further filters.
    ASSERT_EQ(filters, QStringList{"Epx-Parameter (*.EPX *.epx *.KPX *.kpx)"});
    const QStringList patterns = patternsOf(filters.front());
    for (const char* name : {"a.EPX", "a.epx", "b.kpx"})
        EXPECT_TRUE(QDir::match(patterns, name)) << name;
    EXPECT_FALSE(QDir::match(patterns, "a.epx.txt"));

    EXPECT_EQ(dialogNameFilters("Brenner-Parameter(*.EBP)|*.EBP"),
              QStringList{"Brenner-Parameter (*.EBP *.ebp)"});
    EXPECT_EQ(dialogNameFilters("M51 files (*.M51;*.SYC)|*.M51;*.syc|Alle|*"),
              QStringList({"M51 files (*.M51 *.m51 *.syc *.SYC)", "Alle (*)"}));
}

TEST(FileKinds, SavedNamesGetTheDefaultExtension) {
    const struct {
        const char* name;
        const char* ext;
        const char* result;
    } cases[] = {
        {"/tmp/a", "*.EPX", "/tmp/a.EPX"}, {"/tmp/a.epx", "*.EPX", "/tmp/a.epx"},
        {"/x.d/a", ".EBP", "/x.d/a.EBP"},  {"a", "*.EPK;*.EPM", "a.EPK"},
        {"a.", "*.EMR", "a.EMR"},          {"a.txt", "*.EPB", "a.txt"},
    };
    // Only a name whose last path component has no extension gains one, the first of a list. A
    // trailing dot is not doubled.
    for (const auto& c : cases)
        EXPECT_EQ(withDefaultExtension(c.name, c.ext), c.result) << c.name;

    test::RecordingUserInterface ui;
    // Answers are used in call order: the std::nullopt cancels the second call, and questions
    // keeps each title that was asked.
    ui.inputs = {QString("/tmp/report"), std::nullopt};
    EXPECT_EQ(chooseSaveFile(ui, FileKind::ConfigurationReport), "/tmp/report.TXT");
    EXPECT_FALSE(chooseSaveFile(ui, FileKind::Sta));
    EXPECT_EQ(ui.questions,
              QStringList({"Parameter-Datei speichern", "Statistik-Datei speichern"}));
}
