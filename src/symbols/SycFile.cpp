/*
 * Reads and writes the binary compiled symbol list. Reading goes through a Cursor whose every read
 * returns false at the end of the input, and the reader then stops with the symbols already added.
 * Each loop scans for the two marker bytes, reads the count and the symbols into the list chosen
 * by listIndex, then reads the title and moves to the next list. The writer emits the five fixed
 * lists in that same order.
 */
#include "SycFile.h"

#include "core/Cp1252.h"
#include "core/UserInterface.h"
#include "symbols/SymbolsTexts.h"

#include <QFile>

namespace ardulen {

namespace {

constexpr std::uint16_t SymbolTag = 1401;
constexpr char BlockMark1 = 0x7A;
constexpr char BlockMark2 = 0x05;

// Byte cursor that reports the end of the input instead of reading past it.
class Cursor {
public:
    explicit Cursor(const QByteArray& b) : m_b(b) {}
    bool atEnd() const { return m_pos >= m_b.size(); }
    // On failure the position stays at the end, so every later read also fails.
    bool byte(std::uint8_t* out) {
        if (atEnd())
            return false;
        *out = static_cast<std::uint8_t>(m_b[m_pos++]);
        return true;
    }
    bool word(std::uint16_t* out) {
        std::uint8_t lo = 0, hi = 0;
        if (!byte(&lo) || !byte(&hi))
            return false;
        *out = static_cast<std::uint16_t>(lo | (hi << 8));
        return true;
    }
    bool skip(qsizetype n) {
        // A request longer than the remaining input moves to the end instead of stopping short, so
        // the next read reports the end.
        if (m_b.size() - m_pos < n) {
            m_pos = m_b.size();
            return false;
        }
        m_pos += n;
        return true;
    }
    bool text(qsizetype n, QString* out) {
        if (m_b.size() - m_pos < n) {
            m_pos = m_b.size();
            return false;
        }
        *out = fromCp1252(m_b.mid(m_pos, n));
        m_pos += n;
        return true;
    }
    bool scanFor(char c) {
        const qsizetype at = m_b.indexOf(c, m_pos);
        if (at < 0) {
            m_pos = m_b.size();
            return false;
        }
        // The position moves past the found byte, ready for the next field.
        m_pos = at + 1;
        return true;
    }

private:
    const QByteArray& m_b;
    qsizetype m_pos = 0;
};

} // namespace

void readSycBytes(const QByteArray& bytes, SymbolTables& tables, bool verbose, UserInterface* ui) {
    Cursor in(bytes);
    int listIndex = 0;
    for (;;) {
        // Step 1: block header.
        if (!in.scanFor(BlockMark1) || !in.scanFor(BlockMark2))
            return;
        std::uint16_t count = 0;
        if (!in.word(&count))
            return;
        bool resync = false;
        if (count > 0) {
            // The four spare bytes are present only when count > 0, matching what the writer
            // emits.
            if (!in.skip(4))
                return;
            TSymbsColl* list = tables.fileList(listIndex);
            for (int n = 0; n < count; ++n) {
                std::uint16_t tag = 0;
                if (!in.word(&tag))
                    return;
                if (tag != SymbolTag) {
                    // Symbols already added stay in the list, the list index does not advance, and
                    // scanning for the next header resumes after the bad tag.
                    resync = true;
                    break;
                }
                std::uint8_t len = 0;
                QString name;
                std::uint16_t value = 0;
                // A truncated symbol ends reading; the symbols before it are kept.
                if (!in.byte(&len) || !in.text(len, &name) || !in.word(&value))
                    return;
                list->Add(std::move(name), value);
            }
        }
        if (resync)
            continue;
        // Step 6: the block's title, then the next list.
        std::uint8_t len = 0;
        QString title;
        if (!in.skip(1) || !in.byte(&len) || !in.text(len, &title))
            return;
        if (verbose && ui)
            ui->showMessage(title);
        // The index stops at 4, so every block after the fifth is appended to that last list.
        if (listIndex < 4)
            ++listIndex;
    }
}

bool readSycFile(const QString& path, SymbolTables& tables, bool verbose, UserInterface* ui) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (ui)
            ui->showMessage(SymbolsTexts::tr("Can not open file \"%1\" ").arg(path));
        return false;
    }
    readSycBytes(f.readAll(), tables, verbose, ui);
    return true;
}

QByteArray writeSycBytes(const SymbolTables& tables) {
    QByteArray out;
    auto word = [&out](std::uint16_t v) {
        out.append(static_cast<char>(v & 0xFF));
        out.append(static_cast<char>(v >> 8));
    };
    auto text = [&out](const QString& s) {
        // The length prefix is a single byte, so the encoded name is cut to 255 bytes.
        const QByteArray b = toCp1252(s).left(255);
        out.append(static_cast<char>(b.size()));
        out.append(b);
    };
    const TSymbsColl* lists[] = {&tables.Ram, &tables.Bit, &tables.Sfr, &tables.Const,
                                 &tables.Xram};
    for (const TSymbsColl* list : lists) {
        // A block holds at most 65535 symbols; a longer list continues in further blocks,
        // which the reader only appends to the XRAM list, so this is the limit per list.
        const int n = std::min(list->Count(), 0xFFFF);
        out.append(BlockMark1);
        out.append(BlockMark2);
        word(static_cast<std::uint16_t>(n));
        if (n > 0)
            out.append(4, '\0');
        for (int i = 0; i < n; ++i) {
            word(SymbolTag);
            text(list->at(i).Name);
            word(list->at(i).Value);
        }
        // This spare byte comes before the title and is the one the reader's skip(1) passes over.
        out.append('\0');
        text(list->Title());
    }
    return out;
}

} // namespace ardulen
