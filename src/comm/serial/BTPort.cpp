/*
 * Drives a serial port on a POSIX tty device. Open resolves a "COMn" name through the system port
 * list, opens the device non-blocking and exclusive, then configure turns the public setting
 * fields into raw termios attributes. Write loops over partial writes, waiting with poll for the
 * line to accept more. Read polls for at most ReadTimeout ms and takes one chunk of up to MaxRead
 * bytes. The settings are read only inside configure, so changes take effect at the next Open;
 * OnWrite and OnRead fire only after a complete write or a non-empty read.
 */
#include "comm/serial/BTPort.h"

#include "comm/serial/SerialPortList.h"

#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace ardulen {

namespace {

// Upper bound of one read call: Read sizes its buffer to this, then shrinks it to what arrived.
constexpr int MaxRead = 64000;
// A write without its own time-out still must not hang the GUI thread on a stuck adapter.
constexpr int WriteDrainLimitMs = 200;

// Rates not listed here (for example 14400) give nullopt, which configure reports as
// StateTextRejected.
std::optional<speed_t> speedOf(int baud) {
    switch (baud) {
    case 110:
        return B110;
    case 300:
        return B300;
    case 600:
        return B600;
    case 1200:
        return B1200;
    case 2400:
        return B2400;
    case 4800:
        return B4800;
    case 9600:
        return B9600;
    case 19200:
        return B19200;
    case 38400:
        return B38400;
    case 57600:
        return B57600;
    case 115200:
        return B115200;
    case 230400:
        return B230400;
    default:
        return std::nullopt;
    }
}

} // namespace

TBTPort::TBTPort() {
    SetBTPort();
}

TBTPort::~TBTPort() {
    closeHandle();
}

// Only resets fields and callbacks; the descriptor itself is left as it is.
void TBTPort::SetBTPort() {
    m_connected = false;
    m_portName.clear();
    DataBits = 8;
    Parity = QStringLiteral("N");
    StopBits = 1;
    ReadTimeout = 10;
    WriteTimeout = 0;
    BaudRate = 19200;
    InQueue = 1000;
    OutQueue = 1000;
    OnWrite = nullptr;
    OnRead = nullptr;
}

// A negative descriptor is skipped, so repeated calls do no harm; the flags are reset in every
// case.
void TBTPort::closeHandle() {
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_connected = false;
}

// Any previous descriptor is closed first; m_portName keeps the requested name even when opening
// fails.
std::uint16_t TBTPort::Open(const QString& name) {
    closeHandle();
    m_portName = name;
    QString device = name;
    // A name such as "COM3" is looked up in the port list; an empty result fails before any open.
    if (comNumberOf(name) > 0)
        device = ListSerialPorts().deviceOf(name);
    if (device.isEmpty())
        return OpenFailed;
    const QByteArray path = device.toLocal8Bit();
    // O_NONBLOCK keeps open from waiting for carrier and lets read and write return at once,
    // leaving all waiting to poll; O_NOCTTY keeps the device from becoming the controlling
    // terminal.
    m_fd = ::open(path.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (m_fd < 0)
        return OpenFailed;
    // TIOCEXCL makes later opens of the same tty fail; devices that reject it with ENOTTY or
    // EINVAL are used without exclusivity.
    if (::ioctl(m_fd, TIOCEXCL) != 0 && errno != ENOTTY && errno != EINVAL) {
        closeHandle();
        return OpenFailed;
    }
    // The queue sizes are only checked for being positive; nothing else uses them here.
    if (InQueue <= 0 || OutQueue <= 0) {
        closeHandle();
        return QueueSizeRejected;
    }
    if (const std::uint16_t code = configure(); code != Ok) {
        closeHandle();
        return code;
    }
    m_connected = true;
    return Ok;
}

std::uint16_t TBTPort::configure() {
    termios tio{};
    if (::tcgetattr(m_fd, &tio) != 0)
        return StateNotReadable;
    const auto speed = speedOf(BaudRate);
    // Only the first letter counts, in any case: "N"/"O"/"E" or their lower-case forms; an empty
    // string means no parity.
    const QChar parity = Parity.isEmpty() ? QLatin1Char('n') : Parity.at(0).toLower();
    if (!speed || DataBits < 5 || DataBits > 8 || (StopBits != 1 && StopBits != 2) ||
        !QStringLiteral("noe").contains(parity))
        return StateTextRejected;
    ::cfmakeraw(&tio);
    // CLOCAL ignores the modem control lines and CREAD enables the receiver; RTS/CTS flow control
    // is switched off below.
    tio.c_cflag |= CLOCAL | CREAD;
    tio.c_cflag &= ~(CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS);
    static constexpr tcflag_t Sizes[] = {CS5, CS6, CS7, CS8};
    // DataBits was checked to lie in 5..8, so the index is 0..3.
    tio.c_cflag |= Sizes[DataBits - 5];
    if (parity != QLatin1Char('n'))
        tio.c_cflag |= PARENB | (parity == QLatin1Char('o') ? PARODD : 0);
    if (StopBits == 2)
        tio.c_cflag |= CSTOPB;
    // With VMIN and VTIME both 0 a read returns at once with what is buffered; the time-outs come
    // from poll alone.
    tio.c_cc[VMIN] = 0;
    tio.c_cc[VTIME] = 0;
    if (::cfsetispeed(&tio, *speed) != 0 || ::cfsetospeed(&tio, *speed) != 0)
        return StateTextRejected;
    if (::tcsetattr(m_fd, TCSANOW, &tio) != 0)
        return StateNotAccepted;
    // Checked only after tcsetattr, so a negative time-out leaves the line configured, and Open
    // then closes it.
    if (ReadTimeout < 0 || WriteTimeout < 0)
        return TimeoutsNotAccepted;
    return Ok;
}

// The name is cleared even when nothing is open; a port that is not connected reports success
// without a close call.
bool TBTPort::Close() {
    m_portName.clear();
    if (!m_connected)
        return true;
    m_connected = false;
    const int fd = m_fd;
    m_fd = -1;
    return ::close(fd) == 0;
}

std::uint16_t TBTPort::Purge() {
    if (!m_connected)
        return NotOpen;
    // TCIOFLUSH drops both received bytes not yet read and written bytes not yet sent.
    return ::tcflush(m_fd, TCIOFLUSH) == 0 ? Ok : PurgeFailed;
}

std::uint16_t TBTPort::Write(const QByteArray& bytes) {
    if (!m_connected)
        return NotOpen;
    qsizetype done = 0;
    // The limit applies to each wait, not to the whole write: with WriteTimeout 0, every stall may
    // last up to 200 ms.
    const int limitMs = WriteTimeout > 0 ? WriteTimeout : WriteDrainLimitMs;
    while (done < bytes.size()) {
        const ssize_t n =
            ::write(m_fd, bytes.constData() + done, static_cast<std::size_t>(bytes.size() - done));
        if (n > 0) {
            done += n;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        // EAGAIN falls through to the poll below; any other error ends the write, and done tells
        // nothing sent apart from a partial send.
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
            return done == 0 ? WriteFailed : WriteIncomplete;
        pollfd p{m_fd, POLLOUT, 0};
        if (::poll(&p, 1, limitMs) <= 0)
            return done == 0 ? WriteFailed : WriteIncomplete;
    }
    if (OnWrite)
        OnWrite(*this, bytes);
    return Ok;
}

std::uint16_t TBTPort::Read(QByteArray& bytes) {
    if (!m_connected)
        return NotOpen;
    bytes.clear();
    pollfd p{m_fd, POLLIN, 0};
    int ready;
    do {
        // An interrupted poll starts again with the full ReadTimeout.
        ready = ::poll(&p, 1, ReadTimeout);
    } while (ready < 0 && errno == EINTR);
    if (ready < 0)
        return ReadFailed;
    if (ready == 0)
        return NothingReceived;
    // A hang-up or error without data, such as a vanished adapter, is a failure rather than
    // silence.
    if (!(p.revents & POLLIN))
        return (p.revents & (POLLERR | POLLHUP | POLLNVAL)) ? ReadFailed : NothingReceived;
    bytes.resize(MaxRead);
    const ssize_t n = ::read(m_fd, bytes.data(), MaxRead);
    if (n < 0) {
        bytes.clear();
        return (errno == EAGAIN || errno == EWOULDBLOCK) ? NothingReceived : ReadFailed;
    }
    bytes.resize(n);
    // End of file (zero bytes) counts as nothing received.
    if (n == 0)
        return NothingReceived;
    if (OnRead)
        OnRead(*this, bytes);
    return Ok;
}

std::uint16_t TBTPort::SetRTS(int mode) {
    // A closed port reports Ok without touching any line.
    if (!m_connected)
        return Ok;
    int lines = 0;
    if (::ioctl(m_fd, TIOCMGET, &lines) != 0)
        return GetStateFailed;
    // Modes other than 0 and 1 write the line state back unchanged.
    if (mode == 0)
        lines &= ~TIOCM_RTS;
    else if (mode == 1)
        lines |= TIOCM_RTS;
    return ::ioctl(m_fd, TIOCMSET, &lines) == 0 ? Ok : SetStateFailed;
}

QString TBTPort::ErrorToText(std::uint16_t code) {
    const char* text;
    switch (code) {
    case 0:
        text = "Befehl erfolgreich ausgeführt.";
        break;
    case 100:
        text = "Gerät konnte nicht geöffnet werden.";
        break;
    case 101:
        text = "Puffergröße konnte nicht gesetzt werden.";
        break;
    case 102:
        text = "Status konnte nicht ermittelt werden.";
        break;
    case 103:
        text = "Geräte-Konfigurations-Block (DCB) konnte nicht erstellt werden.";
        break;
    case 104:
        text = "Kommunikationseigenschaften konnten nicht definiert werden.";
        break;
    case 105:
        text = "Grenzzeiten konnten nicht definiert werden.";
        break;
    case 106:
        text = "Von dem Gerät konnte nicht gelesen werden.";
        break;
    case 107:
        text = "Keine Daten empfangen - Grenzzeit überschritten.";
        break;
    case 108:
        text = "Auf das Gerät konnte nicht geschrieben werden.";
        break;
    case 109:
        text = "Größenunterschied beim Senden von Daten (Senden <> Gesendet).";
        break;
    case 110:
        text = "Leeren der Buffer nicht möglich.";
        break;
    case 111:
        text = "Anschluß wurde nicht geöffnet.";
        break;
    case 112:
        text = "GetCommState fehlgeschlagen.";
        break;
    case 113:
        text = "SetCommState fehlgeschlagen.";
        break;
    default:
        text = "Unbekannter Fehler";
        break;
    }
    // The code is shown as four decimal digits, so 107 gives "TBTPort (#0107): " followed by the
    // text.
    return QStringLiteral("TBTPort (#%1): ").arg(code, 4, 10, QLatin1Char('0')) +
           QString::fromUtf8(text);
}

} // namespace ardulen
