/*
 * Shows the bytes a bus protocol receives and sends, formatted by m_model, in a read-only text
 * pane. The protocol reports each byte as a message event handled in event(); the model records
 * it, and a single-shot timer batches the pane refreshes. Typed characters go back out as raw
 * bytes on an open SCom protocol. The context menu sets display options, starts or stops a log
 * file saved on a timer, and queues a one-item exchange (m_ping) on the current protocol. detach
 * runs once, on close or destruction, to cancel that exchange, finish the log and call onClosing.
 */
#include "SComTerminal.h"

#include "app/ProtocolFactory.h"
#include "comm/BusProtocol.h"
#include "core/IniFile.h"
#include "core/Runtime.h"
#include "core/TextFileChannel.h"
#include "core/UserInterface.h"

#include <QActionGroup>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QVBoxLayout>

namespace ardulen {

TSComTerminal::TSComTerminal(Services& services, ProtocolHost& host, ProtocolFactory& factory,
                             QString startDirectory, QWidget* parent)
    : QWidget(parent), m_services(services), m_host(host), m_factory(factory), m_tarno(services.rt),
      m_log(std::move(startDirectory)), m_ping(services, this) {
    setObjectName(QStringLiteral("frmSComTerminal"));
    // One exchange item is created here; sendPing later fills item 0 and queues the whole list.
    m_ping.Add('D', 0);
    // Replies for the exchange come back to this window as events, which event() accepts.
    m_ping.NotifyWindow = this;

    m_pane = new QPlainTextEdit(this);
    m_pane->setObjectName(QStringLiteral("MemoTerminal"));
    m_pane->setReadOnly(true);
    m_pane->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_pane->setFont(QFont(QStringLiteral("Monospace"), 9));
    m_pane->setContextMenuPolicy(Qt::CustomContextMenu);
    // The filter turns keys typed into the read-only pane into sent bytes.
    m_pane->installEventFilter(this);
    connect(m_pane, &QWidget::customContextMenuRequested, this, &TSComTerminal::showContextMenu);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pane);

    // Single-shot, so a burst of bytes is shown with one refresh BatchMs after the first byte.
    m_batch.setSingleShot(true);
    m_batch.setInterval(BatchMs);
    connect(&m_batch, &QTimer::timeout, this, &TSComTerminal::flush);
    m_saveTimer.setInterval(TerminalLog::TickMs);
    connect(&m_saveTimer, &QTimer::timeout, this, &TSComTerminal::saveTick);

    // Decided once, when the window opens: if the protocol at that moment is CCom, the window
    // keeps the short context menu for its whole life.
    m_vozuZorMenu = isVozuZor();
    retranslate();
}

TSComTerminal::~TSComTerminal() {
    detach();
}

void TSComTerminal::detach() {
    // The flag makes sure the body runs only once, although both closeEvent and the destructor
    // call it.
    if (m_detached)
        return;
    m_detached = true;
    // The pending exchange is cancelled, so the protocol no longer refers to m_ping or notifies
    // this window.
    if (TBusProtocol* p = m_host.CurrentProtocol())
        p->Cancel(&m_ping);
    m_saveTimer.stop();
    // Without this the lines since the last save tick (up to a minute) would be lost.
    if (m_log.finish(m_model.lineList()))
        clearPane();
    // onClosing is how the main form tells the controller to drop the terminal.
    if (onClosing)
        onClosing();
}

void TSComTerminal::closeEvent(QCloseEvent* e) {
    // The protocol stops logging here at once, not when the window is finally deleted.
    detach();
    QWidget::closeEvent(e);
}

bool TSComTerminal::isVozuZor() const {
    return protocolIs(m_host.CurrentProtocol(), ProtocolKind::CCom);
}

void TSComTerminal::retranslate() {
    setWindowTitle(m_model.stopped() ? tr("SCom-Monitor - stopped") : tr("Terminal"));
}

void TSComTerminal::changeEvent(QEvent* e) {
    if (e->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(e);
}

void TSComTerminal::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // A line is full at the pane's width: seven pixels per character in the original font,
    // the width of one character of ours.
    const int charWidth = qMax(1, m_pane->fontMetrics().horizontalAdvance(QLatin1Char('0')));
    // Example: a 700-pixel viewport with 7-pixel characters gives 100 - 16 = 84 characters per
    // line. The qMax above keeps the divisor from being zero.
    m_model.setLineWidth(m_pane->viewport()->width() / charWidth - 16); // room for one more entry
}

void TSComTerminal::appendLine(const QString& line) {
    m_model.appendLine(line);
    scheduleUpdate();
}

// The timer starts only when idle, so the first byte of a burst decides when the refresh happens.
void TSComTerminal::scheduleUpdate() {
    if (!m_batch.isActive())
        m_batch.start();
}

void TSComTerminal::flush() {
    m_batch.stop();
    // No repaint happens when the model has not changed since the last text shown.
    if (m_model.revision() == m_shownRevision)
        return;
    m_shownRevision = m_model.revision();
    ++m_paneUpdates;
    // The whole text is replaced and then scrolled to the end, so the newest line is visible;
    // m_paneUpdates counts these refreshes.
    m_pane->setPlainText(m_model.lineList().join(QLatin1Char('\n')));
    m_pane->verticalScrollBar()->setValue(m_pane->verticalScrollBar()->maximum());
}

bool TSComTerminal::event(QEvent* e) {
    // messageOf is non-null for the protocol's messages. The byte is the low eight bits of wParam,
    // and the state is -1 when there is no protocol.
    if (const Message* m = messageOf(e)) {
        const auto b = static_cast<std::uint8_t>(m->wParam);
        const TBusProtocol* p = m_host.CurrentProtocol();
        const int state = p ? m_factory.handshakeState(*p) : -1;
        if (m->id == MsgId::ByteReceived) {
            // Only received bytes go to the Tarno decoder, and only while it is switched on.
            if (m_tarnoOn)
                m_tarno.feed(b);
            m_model.showByte(b, 'r', m_services.rt.now(), state);
            scheduleUpdate();
        } else if (m->id == MsgId::ByteSent) {
            m_model.showByte(b, 't', m_services.rt.now(), state);
            scheduleUpdate();
        }
        return true; // everything else (0x80CE, exchange replies) is accepted and ignored
    }
    return QWidget::event(e);
}

bool TSComTerminal::eventFilter(QObject* watched, QEvent* e) {
    if (watched == m_pane && e->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(e);
        // Scrolling and copying keys keep working; every typed character goes to the line.
        const QString text = key->text();
        // A character code below 256 typed without Ctrl is sent as one byte and consumed; all
        // other keys reach the pane.
        if (!text.isEmpty() && text.at(0).unicode() < 256 &&
            !(key->modifiers() & Qt::ControlModifier)) {
            typeByte(static_cast<std::uint8_t>(text.at(0).unicode()));
            return true;
        }
    }
    return QWidget::eventFilter(watched, e);
}

void TSComTerminal::typeByte(std::uint8_t b) {
    // Bytes are sent only on an open SCom protocol; otherwise the key is dropped without notice.
    if (TBusProtocol* p = m_host.CurrentProtocol();
        p && protocolIs(p, ProtocolKind::SCom) && p->IsOpen())
        m_factory.sendRawByte(*p, b);
}

void TSComTerminal::setTarnoOn(bool on) {
    m_tarnoOn = on;
    // Every toggle, on or off, resets the decoder's state.
    m_tarno.reset();
}

void TSComTerminal::setTarnoReceiver(QObject* receiver, int valuesPerFrame) {
    m_tarno.setReceiver(receiver, valuesPerFrame);
}

void TSComTerminal::toggleStopped() {
    // This title reads "activated" for a running monitor, while retranslate shows "Terminal" for
    // one.
    m_model.setStopped(!m_model.stopped());
    setWindowTitle(m_model.stopped() ? tr("SCom-Monitor - stopped") : tr("SCom-Monitor activated"));
}

void TSComTerminal::clearPane() {
    m_model.clear();
    // Refreshes at once instead of waiting for the batch timer.
    flush();
}

void TSComTerminal::saveToFile() {
    const auto name = m_services.ui.chooseSaveFile(tr("Speichern"), tr("Terminal file (*.TXT)"),
                                                   QStringLiteral("TXT"));
    if (!name)
        return;
    TextFileChannel out(m_services.ui);
    if (!out.CreateTextForWrite(*name))
        return;
    for (const QString& line : m_model.lines())
        out.writeLine(line);
    out.CloseTextFile();
}

void TSComTerminal::toggleLogFile() {
    // Stopping leaves the pane as it is. Starting hands the current lines to the log and then
    // clears the pane, and the save timer runs only while the log does.
    if (m_log.running()) {
        m_log.stop();
        m_saveTimer.stop();
        return;
    }
    if (m_log.start(m_model.lineList(), QDateTime::currentDateTime())) {
        m_saveTimer.start();
        clearPane();
    } else {
        // A failed start shows the path in status panel 3 and leaves the save timer off.
        m_services.ui.setStatusText(3, tr("Logdatei kann nicht angelegt werden: ") +
                                           m_log.currentPath());
    }
}

void TSComTerminal::saveTick() {
    // Every TickMs the lines go to the log, and the pane is cleared when the log reports that it
    // took them.
    if (m_log.tick(m_model.lineList(), QDateTime::currentDateTime()))
        clearPane();
}

void TSComTerminal::askLineCount() {
    // Asked again until the value fits; Cancel leaves it as it is.
    for (;;) {
        const auto text =
            m_services.ui.inputBox(tr("maximale Anzahl Zeilen"), tr("Anzahl Zeilen = [4..1024]"),
                                   QString::number(m_model.maxLines()));
        if (!text)
            return;
        // A value that does not parse, or that setMaxLines rejects, leads to the question being
        // asked again.
        const auto n = IniFile::parseLenientInt(text->trimmed());
        if (n && m_model.setMaxLines(*n)) {
            flush();
            return;
        }
    }
}

void TSComTerminal::askSComAddress() {
    // Proposes the address after the last one sent, wrapping back to 1 once it passes 128.
    int proposal = m_lastAddress + 1;
    if (proposal > 128)
        proposal = 1;
    const auto text =
        m_services.ui.inputBox(tr("Suchen der unbkannten SCom-Adresse"),
                               tr("SCom-Adresse [1..127]"), QString::number(proposal));
    if (!text)
        return;
    const auto v = IniFile::parseLenientInt(text->trimmed());
    if (!v)
        return;
    // Only the low seven bits are kept, and the byte sent has the high bit set: 200 becomes 72 and
    // is sent as 0xC8.
    m_lastAddress = *v & 0x7F;
    typeByte(static_cast<std::uint8_t>(0x80 | m_lastAddress));
}

void TSComTerminal::sendPing() {
    const auto letter =
        m_services.ui.inputBox(tr("Absetzen eines SCom-Telegramms"),
                               tr("SCom-Kommando [D R X .. ] ="), QStringLiteral("D"));
    if (!letter || letter->trimmed().isEmpty())
        return;
    // Only the first character counts, upper-cased, and it must be one of the letters listed
    // below.
    const char cmd = letter->trimmed().at(0).toUpper().toLatin1();
    if (!QByteArray("RDXGCWSYP").contains(cmd)) {
        m_services.ui.showMessage(tr("Unbekanntes Kommando: ") + QLatin1Char(cmd));
        return;
    }
    const auto addrText = m_services.ui.inputBox(
        tr("Absetzen eines SCom-Telegramms"),
        tr("SCom-Adresse: ") + QLatin1Char(cmd) + tr(" von Adr="), QStringLiteral("128"));
    if (!addrText)
        return;
    const auto addr = IniFile::parseLenientInt(addrText->trimmed());
    // An address that does not parse, or lies outside 0..0xFFFF, ends the command without a
    // message.
    if (!addr || *addr < 0 || *addr > 0xFFFF)
        return;
    TBusProtocol* p = m_host.CurrentProtocol();
    // Nothing is sent without an open protocol, or while the previous exchange has not returned to
    // Idle.
    if (!p || !p->IsOpen() || m_ping.State != XchgState::Idle)
        return;
    TXChgByte* item = m_ping.at(0);
    item->Cmd = cmd;
    item->Addr = static_cast<std::uint16_t>(*addr);
    item->Value = 0;
    // The range and the delay are set before Enqueue hands the list to the protocol.
    m_ping.SetRange(1, 1);
    m_ping.ScheduleIn(50);
    p->Enqueue(&m_ping);
}

void TSComTerminal::showContextMenu(const QPoint& pos) {
    // Built fresh on every request and run modally, so each entry shows the current state.
    QMenu menu(this);
    const bool full = !m_vozuZorMenu;
    if (full) {
        // The group makes the three display modes exclusive. It belongs to the menu and is
        // destroyed with it.
        auto* group = new QActionGroup(&menu);
        const std::pair<const char*, DisplayMode> modes[] = {
            {QT_TR_NOOP("&Hexadezimal"), DisplayMode::Hex},
            {QT_TR_NOOP("&Mixed"), DisplayMode::Mixed},
            {QT_TR_NOOP("&Dezimal"), DisplayMode::Decimal}};
        for (const auto& [text, mode] : modes) {
            QAction* a = menu.addAction(tr(text));
            a->setCheckable(true);
            a->setChecked(m_model.displayMode == mode);
            group->addAction(a);
            const DisplayMode chosen = mode;
            connect(a, &QAction::triggered, this, [this, chosen] { setDisplayMode(chosen); });
        }
        menu.addSeparator();
        const std::pair<const char*, bool*> toggles[] = {
            {QT_TR_NOOP("&Zeit [ms]"), &m_model.showTime},
            {QT_TR_NOOP("&SCom-State"), &m_model.showState},
            {QT_TR_NOOP("Daten-&Richtung"), &m_model.showDirection}};
        for (const auto& [text, flag] : toggles) {
            QAction* a = menu.addAction(tr(text));
            a->setCheckable(true);
            a->setChecked(*flag);
            bool* f = flag;
            // Each toggle writes straight into the model flag through the captured pointer.
            connect(a, &QAction::triggered, this, [f](bool on) { *f = on; });
        }
        connect(menu.addAction(tr("SCom-Adresse")), &QAction::triggered, this,
                &TSComTerminal::askSComAddress);
        menu.addSeparator();
    }
    // These three entries and Tarno appear in both menus, and the short menu has nothing else.
    connect(menu.addAction(m_model.stopped() ? tr("S&tart") : tr("S&top")), &QAction::triggered,
            this, &TSComTerminal::toggleStopped);
    connect(menu.addAction(tr("&Löschen")), &QAction::triggered, this, &TSComTerminal::clearPane);
    connect(menu.addAction(tr("Speichern")), &QAction::triggered, this, &TSComTerminal::saveToFile);
    if (full) {
        connect(menu.addAction(m_log.running() ? tr("Stop L&ogfile") : tr("Start L&ogfile")),
                &QAction::triggered, this, &TSComTerminal::toggleLogFile);
        connect(menu.addAction(tr("A&nzahl Zeilen")), &QAction::triggered, this,
                &TSComTerminal::askLineCount);
        connect(menu.addAction(tr("XChgByte")), &QAction::triggered, this,
                &TSComTerminal::sendPing);
        QAction* errors = menu.addAction(tr("Error logging"));
        errors->setCheckable(true);
        errors->setChecked(m_model.errorLogging);
        connect(errors, &QAction::triggered, this, [this](bool on) { m_model.errorLogging = on; });
    }
    QAction* tarno = menu.addAction(tr("Tarno"));
    tarno->setObjectName(QStringLiteral("mnuTarno"));
    tarno->setCheckable(true);
    tarno->setChecked(m_tarnoOn);
    connect(tarno, &QAction::triggered, this, &TSComTerminal::setTarnoOn);
    menu.exec(m_pane->mapToGlobal(pos));
}

} // namespace ardulen
