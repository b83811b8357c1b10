/*
 * Holds the shared pieces of the screenshot tools. SaveShot writes one widget's picture. ShotRig
 * builds a simulated device step by step: it looks up the built-in firmware, writes its generated
 * files into the temporary directory, loads the firmware into memory, and applies the prepare
 * callback. It then builds the rig on that memory and opens a serial protocol on the rig's line
 * for the host. Any failed step returns early and leaves m_ok false.
 */
#include "ShotRig.h"

#include "comm/serial/SComProtocol.h"
#include "sim/firmware/FirmwareFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QWidget>
#include <cstdio>

namespace ardulen {

bool SaveShot(QWidget& w, const QDir& out, const QString& name) {
    QCoreApplication::processEvents(); // pending layouts
    const QString path = out.filePath(name);
    // grab renders the widget into a pixmap, and save picks the image format from the name's
    // suffix.
    if (!w.grab().save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

ShotRig::ShotRig(const QString& firmware,
                 const std::function<void(sim::DeviceMemory&, const sim::Firmware&)>& prepare)
    : m_fw(sim::builtinFirmware(firmware)) {
    if (!m_fw || !m_dir.isValid())
        return;
    for (const sim::GeneratedFile& f : sim::generateFiles(*m_fw)) {
        QFile file(QDir(m_dir.path()).filePath(f.name));
        if (!file.open(QIODevice::WriteOnly) || file.write(f.bytes) != f.bytes.size())
            return;
    }
    sim::loadIntoMemory(*m_fw, m_memory);
    // prepare runs after loading and before the rig is built on this memory, so its changes are
    // what the device serves.
    if (prepare)
        prepare(m_memory, *m_fw);
    sim::RigOptions o;
    o.baud = 9600;
    m_rig = std::make_unique<sim::SimRig>(m_rt, o, m_memory);
    auto p = std::make_unique<TSComProtocol>(m_host, m_rig->makeSerialLine());
    SComSettings s;
    s.Device = QStringLiteral("/dev/sim");
    s.BaudRate = 9600;
    // On failure p is destroyed here and the host keeps no protocol.
    if (!p->OpenWithSettings(true, s))
        return;
    m_host.setProtocol(std::move(p));
    m_ok = true;
}

ShotRig::~ShotRig() {
    // Detaches the protocol from the host so it is gone before the rig whose line it uses.
    m_host.setProtocol(nullptr);
}

} // namespace ardulen
