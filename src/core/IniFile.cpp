/*
 * Keeps an INI document as a list of lines, each with its decoded text and its original line-end
 * bytes, so untouched lines are written back exactly. reindex rebuilds the section spans (header
 * line to one past the end) after every change to the line list. Lookups go from findSection to
 * findKeyLine to splitKey and take the first matching key of the first matching section. Writes
 * either edit one line in place or insert lines and reindex. Saving uses the atomic writer on the
 * path remembered by load or saveAs.
 */
#include "IniFile.h"

#include "AtomicWrite.h"
#include "Cp1252.h"

#include <QFile>
#include <limits>

namespace ardulen {

namespace {

const QByteArray CrLf("\r\n");

QString sectionNameOf(const QString& line) {
    const QString t = line.trimmed();
    if (!t.startsWith(QLatin1Char('[')))
        return {};
    const auto close = t.indexOf(QLatin1Char(']'));
    // Without a closing bracket the rest of the line is the name: "[Port" gives "Port".
    return (close < 0 ? t.mid(1) : t.mid(1, close - 1)).trimmed();
}

bool isSectionLine(const QString& line) {
    return line.trimmed().startsWith(QLatin1Char('['));
}

} // namespace

bool IniFile::load(const QString& path) {
    m_path = path;
    QFile f(path);
    // The path is kept even on failure, so a later save creates the file there.
    if (!f.open(QIODevice::ReadOnly)) {
        setBytes({});
        return false;
    }
    setBytes(f.readAll());
    return true;
}

void IniFile::setBytes(const QByteArray& bytes) {
    m_lines.clear();
    qsizetype pos = 0;
    while (pos < bytes.size()) {
        const auto nl = bytes.indexOf('\n', pos);
        Line line;
        if (nl < 0) {
            // A file that does not end in a newline leaves its last line with an empty eol.
            line.text = fromCp1252(bytes.mid(pos));
            pos = bytes.size();
        } else {
            qsizetype textEnd = nl;
            // Only a CR directly before the LF is split off; a lone CR stays in the text.
            if (textEnd > pos && bytes[textEnd - 1] == '\r')
                --textEnd;
            line.text = fromCp1252(bytes.mid(pos, textEnd - pos));
            line.eol = bytes.mid(textEnd, nl + 1 - textEnd);
            pos = nl + 1;
        }
        m_lines.push_back(std::move(line));
    }
    reindex();
}

QByteArray IniFile::toBytes() const {
    QByteArray out;
    for (const Line& l : m_lines) {
        out += toCp1252(l.text);
        out += l.eol;
    }
    return out;
}

bool IniFile::save(QString* error) const {
    return writeFileAtomically(m_path, toBytes(), error);
}

bool IniFile::saveAs(const QString& path, QString* error) {
    m_path = path;
    return save(error);
}

void IniFile::reindex() {
    m_sections.clear();
    m_sectionIndex.clear();
    for (int i = 0; i < static_cast<int>(m_lines.size()); ++i) {
        // Lines before the first header belong to no section, so reads and writes never see them.
        if (!isSectionLine(m_lines[i].text))
            continue;
        if (!m_sections.empty())
            m_sections.back().second.end = i;
        const QString name = sectionNameOf(m_lines[i].text);
        m_sections.push_back({name, SectionSpan{i, static_cast<int>(m_lines.size())}});
        // try_emplace keeps the first of two sections with the same name. The later one is still
        // listed by sectionNames but is never found.
        m_sectionIndex.try_emplace(name.toLower(), m_sections.size() - 1);
    }
}

const IniFile::SectionSpan* IniFile::findSection(const QString& section) const {
    auto it = m_sectionIndex.find(section.trimmed().toLower());
    return it == m_sectionIndex.end() ? nullptr : &m_sections[it->second].second;
}

bool IniFile::splitKey(const QString& line, QString* key, QString* value) {
    const QString t = line.trimmed();
    if (t.isEmpty() || t.startsWith(QLatin1Char(';')))
        return false;
    // "a = b = c" splits at the first '=', giving key "a" and value "b = c".
    const auto eq = line.indexOf(QLatin1Char('='));
    if (eq < 0)
        return false;
    if (key)
        *key = line.left(eq).trimmed();
    if (value) {
        // Matching quotes are stripped, so "\"x\"" gives x. A single quote character stays as it
        // is.
        QString v = line.mid(eq + 1).trimmed();
        if (v.size() >= 2 && (v.front() == QLatin1Char('"') || v.front() == QLatin1Char('\'')) &&
            v.back() == v.front())
            v = v.mid(1, v.size() - 2);
        *value = v;
    }
    return true;
}

int IniFile::findKeyLine(const SectionSpan& span, const QString& key) const {
    const QString wanted = key.trimmed();
    QString k;
    // Blank and ';' lines fail splitKey and are skipped.
    for (int i = span.header + 1; i < span.end; ++i)
        if (splitKey(m_lines[i].text, &k, nullptr) && k.compare(wanted, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

std::optional<QString> IniFile::value(const QString& section, const QString& key) const {
    const SectionSpan* span = findSection(section);
    if (!span)
        return std::nullopt;
    const int line = findKeyLine(*span, key);
    if (line < 0)
        return std::nullopt;
    QString v;
    splitKey(m_lines[line].text, nullptr, &v);
    return v;
}

QString IniFile::readString(const QString& section, const QString& key, const QString& def) const {
    return value(section, key).value_or(def);
}

std::optional<int> IniFile::parseLenientInt(const QString& text) {
    QString t = text.trimmed();
    bool negative = false;
    // A second sign, as in "--5" or "0x-5", is rejected below even though toLongLong would accept
    // it.
    if (t.startsWith(QLatin1Char('-')) || t.startsWith(QLatin1Char('+'))) {
        negative = t.front() == QLatin1Char('-');
        t.remove(0, 1);
    }
    int base = 10;
    if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        base = 16;
        t.remove(0, 2);
    } else if (t.startsWith(QLatin1Char('$'))) {
        base = 16;
        t.remove(0, 1);
    }
    if (t.isEmpty())
        return std::nullopt;
    bool ok = false;
    const qlonglong v = t.toLongLong(&ok, base);
    if (!ok || t.front() == QLatin1Char('+') || t.front() == QLatin1Char('-'))
        return std::nullopt;
    const qlonglong signedV = negative ? -v : v;
    // "0xFFFFFFFF" overflows int and comes back as -1. "-0x80000000" fits exactly, and
    // "4294967296" fails.
    if (signedV < std::numeric_limits<int>::min() || signedV > std::numeric_limits<int>::max()) {
        // Hex values such as 0xFFFFFFFF are meant as bit patterns.
        if (base == 16 && !negative && v <= 0xFFFFFFFFLL)
            return static_cast<int>(static_cast<quint32>(v));
        return std::nullopt;
    }
    return static_cast<int>(signedV);
}

int IniFile::readInteger(const QString& section, const QString& key, int def) const {
    const auto v = value(section, key);
    if (!v)
        return def;
    return parseLenientInt(*v).value_or(def);
}

bool IniFile::readBool(const QString& section, const QString& key, bool def) const {
    // A value that does not parse gives def, not false.
    return readInteger(section, key, def ? 1 : 0) != 0;
}

void IniFile::writeString(const QString& section, const QString& key, const QString& value) {
    const SectionSpan* span = findSection(section);
    if (span) {
        const int line = findKeyLine(*span, key);
        if (line >= 0) {
            QString existingKey;
            splitKey(m_lines[line].text, &existingKey, nullptr);
            // The key keeps its spelling, but the rest of the line, including any quotes, is
            // replaced.
            m_lines[line].text = existingKey + QLatin1Char('=') + value;
            return;
        }
        // After the section's last non-blank line, so blank separators stay between sections.
        int insertAt = span->end;
        // With lines "[A]", "x=1", "", "[B]", the new key goes after "x=1" and the blank line
        // stays before "[B]".
        while (insertAt - 1 > span->header && m_lines[insertAt - 1].text.trimmed().isEmpty())
            --insertAt;
        // The line before the insertion point may be the file's unterminated last line; it gets
        // CRLF so the new key starts on its own line.
        if (m_lines[insertAt - 1].eol.isEmpty())
            m_lines[insertAt - 1].eol = CrLf;
        m_lines.insert(m_lines.begin() + insertAt, Line{key + QLatin1Char('=') + value, CrLf});
        reindex();
        return;
    }
    // A missing section is appended at the end of the file with CRLF line ends.
    if (!m_lines.empty() && m_lines.back().eol.isEmpty())
        m_lines.back().eol = CrLf;
    m_lines.push_back(Line{QLatin1Char('[') + section + QLatin1Char(']'), CrLf});
    m_lines.push_back(Line{key + QLatin1Char('=') + value, CrLf});
    reindex();
}

void IniFile::writeInteger(const QString& section, const QString& key, int value) {
    writeString(section, key, QString::number(value));
}

void IniFile::writeBool(const QString& section, const QString& key, bool value) {
    writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool IniFile::sectionExists(const QString& section) const {
    return findSection(section) != nullptr;
}

bool IniFile::valueExists(const QString& section, const QString& key) const {
    return value(section, key).has_value();
}

QStringList IniFile::sectionNames() const {
    QStringList names;
    for (const auto& [name, span] : m_sections)
        names << name;
    return names;
}

QStringList IniFile::keys(const QString& section) const {
    QStringList out;
    const SectionSpan* span = findSection(section);
    if (!span)
        return out;
    QString k;
    for (int i = span->header + 1; i < span->end; ++i)
        if (splitKey(m_lines[i].text, &k, nullptr))
            out << k;
    return out;
}

void IniFile::deleteKey(const QString& section, const QString& key) {
    const SectionSpan* span = findSection(section);
    if (!span)
        return;
    const int line = findKeyLine(*span, key);
    if (line < 0)
        return;
    // Only the first matching line is removed; a duplicate after it then becomes the one that is
    // read.
    m_lines.erase(m_lines.begin() + line);
    reindex();
}

void IniFile::eraseSection(const QString& section) {
    const SectionSpan* span = findSection(section);
    if (!span)
        return;
    // The header, keys, comments and trailing blank lines all go. A later section with the same
    // name then becomes the one that is found.
    m_lines.erase(m_lines.begin() + span->header, m_lines.begin() + span->end);
    reindex();
}

} // namespace ardulen
