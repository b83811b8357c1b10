/*
 * Opens, reads, writes and closes the program's single text file, reporting progress and errors
 * through UserInterface. Reading loads the whole file into memory and hands out lines from a byte
 * position. Writing goes through a QSaveFile, which replaces the target only on commit. Opening in
 * either mode first closes whatever was open, and CloseTextFile resets all state and clears the
 * status panel.
 */
#include "TextFileChannel.h"

#include "Cp1252.h"
#include "UserInterface.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace ardulen {

namespace {

// The texts' context, spelled so that lupdate files them where the lookup finds them.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(TextFileChannel)
};

// Status bar panel for the file progress texts; it is cleared on a failed open and on close.
constexpr int StatusPanel = 2;

} // namespace

TextFileChannel::TextFileChannel(UserInterface& ui) : m_ui(ui) {}

TextFileChannel::~TextFileChannel() {
    // An unfinished write is discarded, never committed half done.
    if (m_out)
        m_out->cancelWriting();
}

bool TextFileChannel::OpenTextForRead(const QString& name) {
    // Closing first commits any pending write before the new file is opened.
    if (isOpen())
        CloseTextFile();
    if (!QFileInfo::exists(name)) {
        m_ui.showInformation(Texts::tr("Datei ") + name + Texts::tr("existiert nicht!"));
        return false;
    }
    m_ui.setStatusText(StatusPanel, Texts::tr("Datei öffnen..."));
    QFile f(name);
    if (!f.open(QIODevice::ReadOnly)) {
        m_ui.showMessage(Texts::tr("Fehler beim Öffnen der Datei"));
        m_ui.setStatusText(StatusPanel, QString());
        return false;
    }
    m_content = f.readAll();
    m_pos = 0;
    m_name = name;
    m_mode = Mode::Read;
    return true;
}

bool TextFileChannel::CreateTextForWrite(const QString& name) {
    if (isOpen())
        CloseTextFile();
    if (QFileInfo::exists(name)) {
        const QString question = Texts::tr("Datei ") + name + Texts::tr(" existiert bereits!") +
                                 QLatin1Char('\n') + Texts::tr("Überschreiben?");
        // Any answer but Yes keeps the existing file and leaves the channel closed.
        if (m_ui.askYesNo(question) != Answer::Yes)
            return false;
    }
    m_ui.setStatusText(StatusPanel, Texts::tr("Datei speichern..."));
    auto out = std::make_unique<QSaveFile>(name);
    if (!out->open(QIODevice::WriteOnly)) {
        m_ui.showMessage(Texts::tr("Fehler beim Erstellen der Datei"));
        m_ui.setStatusText(StatusPanel, QString());
        return false;
    }
    m_out = std::move(out);
    m_name = name;
    m_mode = Mode::Write;
    return true;
}

bool TextFileChannel::CloseTextFile() {
    bool ok = true;
    // Only a written file commits; closing a read file just drops its buffer.
    if (m_mode == Mode::Write && m_out) {
        ok = m_out->commit();
        if (!ok) {
            m_ui.showMessage(Texts::tr("Fehler beim Schreiben der Datei ") + m_name +
                             QLatin1Char('\n') + m_out->errorString());
            // Cancelling discards the temporary file, so the original stays as it was.
            m_out->cancelWriting();
        }
    }
    m_out.reset();
    m_content.clear();
    m_pos = 0;
    m_mode = Mode::Closed;
    m_ui.setStatusText(StatusPanel, QString());
    return ok;
}

std::optional<QString> TextFileChannel::readLine() {
    if (m_mode != Mode::Read || m_pos >= m_content.size())
        return std::nullopt;
    auto nl = m_content.indexOf('\n', m_pos);
    qsizetype next = nl < 0 ? m_content.size() : nl + 1;
    qsizetype end = nl < 0 ? m_content.size() : nl;
    // Strips one CR before the LF, so 'a\r\n' and 'a\n' both give 'a'. A last line without LF runs
    // to the end of the buffer.
    if (end > m_pos && m_content[end - 1] == '\r')
        --end;
    QString line = fromCp1252(m_content.mid(m_pos, end - m_pos));
    m_pos = next;
    return line;
}

bool TextFileChannel::atEnd() const {
    return m_mode != Mode::Read || m_pos >= m_content.size();
}

void TextFileChannel::writeLine(const QString& line) {
    write(line);
    // The CR LF is written only while a save file exists; write itself also checks the mode.
    if (m_out)
        m_out->write("\r\n");
}

void TextFileChannel::write(const QString& text) {
    if (m_mode == Mode::Write && m_out)
        m_out->write(toCp1252(text));
}

} // namespace ardulen
