#pragma once

#include <QByteArray>
#include <QSaveFile>
#include <QString>
#include <memory>
#include <optional>

namespace ardulen {

class UserInterface;

// The one text file the program has open at a time: parameter, statistics, list and report
// files are read and written through it line by line, as Windows-1252 with CR LF (reading
// also takes LF). A created file is written under a temporary name and renamed into place on
// close, so that a crash or a failed write never leaves half a file.
class TextFileChannel {
public:
    explicit TextFileChannel(UserInterface& ui);
    ~TextFileChannel();

    bool OpenTextForRead(const QString& name);
    bool CreateTextForWrite(const QString& name);
    // Commits a written file; false (with a message, old file untouched) when writing failed.
    bool CloseTextFile();

    bool isOpen() const { return m_mode != Mode::Closed; }
    bool isWriting() const { return m_mode == Mode::Write; }
    const QString& fileName() const { return m_name; }

    // Next line without its line end; nullopt at the end of the file.
    std::optional<QString> readLine();
    bool atEnd() const;
    void writeLine(const QString& line);
    void write(const QString& text);

private:
    enum class Mode { Closed, Read, Write };

    UserInterface& m_ui;
    Mode m_mode = Mode::Closed;
    QString m_name;
    QByteArray m_content; // whole file when reading
    qsizetype m_pos = 0;
    std::unique_ptr<QSaveFile> m_out;
};

} // namespace ardulen
