/*
 * Puts QSerialPort behind the SerialLine interface. open resolves "COMn" through portList, opens
 * the device, sets 8N1 without flow control and tries low latency. The readyRead and errorOccurred
 * signals are forwarded to the onReceive and onLost callbacks. A failure's text is kept in m_error
 * for errorText, and isTerminalDevice probes the path with stat, open and isatty so a non-serial
 * file gets its own message. The I/O methods return empty, 0 or -1, or do nothing, while the port
 * is closed.
 */
#include "comm/serial/SerialPortService.h"

#include "comm/serial/SerialPortList.h"

#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <linux/serial.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ardulen {

namespace {

// A regular file, a directory or a character device such as /dev/null is no terminal line.
bool isTerminalDevice(const QString& path) {
    const QByteArray name = path.toLocal8Bit();
    struct stat st {};
    if (::stat(name.constData(), &st) != 0 || !S_ISCHR(st.st_mode))
        return false;
    // O_NONBLOCK keeps the probe from waiting for carrier, and O_NOCTTY keeps the line from
    // becoming the process's controlling terminal.
    const int fd = ::open(name.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return true; // busy or not permitted: the open's own reason says more
    const bool tty = ::isatty(fd) == 1;
    ::close(fd);
    return tty;
}

} // namespace

bool setLowLatency(int fd) {
    if (fd < 0)
        return false;
    serial_struct ss{};
    // The flags are changed only after the driver has filled in its current serial_struct, so the
    // set call writes back the driver's own values.
    if (::ioctl(fd, TIOCGSERIAL, &ss) != 0)
        return false; // ENOTTY / EINVAL: a pty or an adapter without the setting
    // Already set: no second ioctl.
    if (ss.flags & ASYNC_LOW_LATENCY)
        return true;
    ss.flags |= ASYNC_LOW_LATENCY;
    return ::ioctl(fd, TIOCSSERIAL, &ss) == 0;
}

SerialPortService::SerialPortService() : portList(&ListSerialPorts) {
    // A read buffer size of 0 lets QSerialPort buffer without limit, so nothing is dropped before
    // read collects it.
    m_port.setReadBufferSize(0);
    // m_port is the context object, so both connections end when m_port is destroyed. Zero counts
    // are not passed on.
    QObject::connect(&m_port, &QSerialPort::readyRead, &m_port, [this] {
        const int count = bytesAvailable();
        if (count > 0 && onReceive)
            onReceive(count);
    });
    QObject::connect(&m_port, &QSerialPort::errorOccurred, &m_port,
                     [this](QSerialPort::SerialPortError e) { onError(e); });
}

SerialPortService::~SerialPortService() {
    // The callbacks are cleared first so nothing that closing sets off reaches the owner's
    // handlers.
    onReceive = nullptr;
    onLost = nullptr;
    m_port.close();
}

bool SerialPortService::open(const QString& portName, std::uint32_t baud) {
    // m_name keeps the requested name even when opening fails, so portName reports what was asked
    // for.
    close();
    m_name = portName;
    m_error.clear();
    // Without portList the list is empty: every "COMn" then resolves to empty, while device paths
    // pass unchanged.
    const QString device = resolveSerialDevice(portList ? portList() : SerialPortList{}, portName);
    if (device.isEmpty()) {
        m_error = portName + QStringLiteral(": no such serial port on this system");
        return false;
    }
    m_port.setPortName(device);
    if (!m_port.open(QIODevice::ReadWrite)) {
        // The not-a-serial-port test comes first so a regular file or /dev/null is not reported as
        // a permission problem.
        if (QFileInfo::exists(device) && !isTerminalDevice(device))
            m_error = device + QStringLiteral(": not a serial port");
        else if (m_port.error() == QSerialPort::PermissionError)
            m_error = device + QStringLiteral(": Permission denied. Add your user to the group "
                                              "'dialout' (sudo usermod -aG dialout $USER) and log "
                                              "in again.");
        else
            m_error = device + QStringLiteral(": ") + m_port.errorString();
        return false;
    }
    // && stops at the first setter that fails, so errorString describes that setting.
    const bool lineOk =
        m_port.setBaudRate(static_cast<qint32>(baud)) && m_port.setDataBits(QSerialPort::Data8) &&
        m_port.setParity(QSerialPort::NoParity) && m_port.setStopBits(QSerialPort::OneStop) &&
        m_port.setFlowControl(QSerialPort::NoFlowControl);
    if (!lineOk) {
        m_error = device + (isTerminalDevice(device) ? QStringLiteral(": ") + m_port.errorString()
                                                     : QStringLiteral(": not a serial port"));
        m_port.close();
        return false;
    }
    // The result is ignored: a port without the setting still opens.
    setLowLatency(static_cast<int>(m_port.handle()));
    // Data queued before the open and any error left from setup are discarded so the first
    // readyRead and error belong to this session.
    m_port.clear();
    m_port.clearError();
    return true;
}

void SerialPortService::close() {
    if (m_port.isOpen())
        m_port.close();
}

void SerialPortService::setDtr(bool on) {
    if (m_port.isOpen())
        m_port.setDataTerminalReady(on);
}

void SerialPortService::setRts(bool on) {
    if (m_port.isOpen())
        m_port.setRequestToSend(on);
}

int SerialPortService::bytesAvailable() const {
    return m_port.isOpen() ? static_cast<int>(m_port.bytesAvailable()) : 0;
}

QByteArray SerialPortService::read(int max) {
    if (!m_port.isOpen() || max <= 0)
        return {};
    return m_port.read(max);
}

int SerialPortService::write(const QByteArray& bytes) {
    if (!m_port.isOpen())
        return -1;
    return static_cast<int>(m_port.write(bytes));
}

void SerialPortService::purge() {
    if (m_port.isOpen())
        m_port.clear(QSerialPort::AllDirections);
}

void SerialPortService::onError(QSerialPort::SerialPortError error) {
    // Only a ResourceError on an open port counts as loss. The isOpen test keeps a repeated signal
    // from calling onLost a second time.
    if (error != QSerialPort::ResourceError || !m_port.isOpen())
        return;
    // The adapter went away: close, then tell the protocol, which reports closed from now on.
    m_error = m_port.portName() + QStringLiteral(": ") + m_port.errorString();
    m_port.close();
    if (onLost)
        onLost();
}

} // namespace ardulen
