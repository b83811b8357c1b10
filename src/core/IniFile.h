#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <unordered_map>
#include <vector>

namespace ardulen {

// An INI file with the semantics service staff know from Windows: sections and keys match
// case-insensitively, the first of duplicate keys wins, integers are read leniently, booleans
// are "1"/"0". Writing a key changes only that line; comments, unknown keys, their order and
// line ends stay byte for byte. Text is Windows-1252.
class IniFile {
public:
    IniFile() = default;

    // Reads the file; false (and an empty document) when it is missing or unreadable.
    bool load(const QString& path);
    // Writes through a temporary file renamed into place.
    bool save(QString* error = nullptr) const;
    bool saveAs(const QString& path, QString* error = nullptr);

    void setBytes(const QByteArray& bytes);
    QByteArray toBytes() const;
    const QString& path() const { return m_path; }

    std::optional<QString> value(const QString& section, const QString& key) const;
    QString readString(const QString& section, const QString& key, const QString& def) const;
    // Decimal, or hexadecimal with "0x" or "$"; anything else (or out of range) gives `def`.
    int readInteger(const QString& section, const QString& key, int def) const;
    // Any non-zero integer is true.
    bool readBool(const QString& section, const QString& key, bool def) const;

    void writeString(const QString& section, const QString& key, const QString& value);
    void writeInteger(const QString& section, const QString& key, int value);
    void writeBool(const QString& section, const QString& key, bool value);

    bool sectionExists(const QString& section) const;
    bool valueExists(const QString& section, const QString& key) const;
    QStringList sectionNames() const;
    QStringList keys(const QString& section) const;
    void deleteKey(const QString& section, const QString& key);
    void eraseSection(const QString& section);

    static std::optional<int> parseLenientInt(const QString& text);

private:
    struct Line {
        QString text;
        QByteArray eol;
    };
    struct SectionSpan {
        int header; // line index of "[name]"
        int end;    // one past the last line of the section
    };
    void reindex();
    const SectionSpan* findSection(const QString& section) const;
    int findKeyLine(const SectionSpan& span, const QString& key) const;
    static bool splitKey(const QString& line, QString* key, QString* value);

    QString m_path;
    std::vector<Line> m_lines;
    std::vector<std::pair<QString, SectionSpan>> m_sections; // in file order
    std::unordered_map<QString, std::size_t> m_sectionIndex; // lower-case name -> first
};

} // namespace ardulen
