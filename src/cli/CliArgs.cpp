/*
 * Turns the leading command-line options into a GlobalOptions record and leaves the command and
 * its arguments in `rest`. parseGlobalOptions reads the arguments once and stores most values as
 * it meets them. It keeps the --slave and --master texts aside, and settleEBusAddresses checks
 * them against the final protocol and derives whichever address is missing. parseNumber and
 * parseHexBytes are shared parsers that the commands also use.
 */
#include "cli/CliArgs.h"

#include "ebuslink/EBusSymbols.h"

namespace ardulen::cli {

namespace {

// Fills in the address not given and checks the pair; empty when fine.
QString settleEBusAddresses(GlobalOptions& out, const std::optional<QString>& slaveText,
                            const std::optional<QString>& masterText) {
    // Neither given keeps the GlobalOptions defaults, and one given derives the other below. Both
    // given are taken as they are, with no check that they belong together.
    const bool slaveGiven = slaveText.has_value();
    const bool masterGiven = masterText.has_value();
    if (!slaveGiven && !masterGiven)
        return {};
    if (out.protocol != CliProtocol::EBus)
        return QStringLiteral("bad argument: %1 needs --protocol ebus")
            .arg(slaveGiven ? QStringLiteral("--slave") : QStringLiteral("--master"));
    if (slaveGiven) {
        const auto n = parseNumber(*slaveText, 255);
        if (!n)
            return QStringLiteral("bad argument: slave address %1").arg(*slaveText);
        const auto slave = static_cast<std::uint8_t>(*n);
        if (!ebuslink::isValidTarget(slave) || slave == ebuslink::Broadcast ||
            ebuslink::isMasterAddress(slave))
            return QStringLiteral("bad argument: %1 is not an eBus slave address").arg(*slaveText);
        out.ebusSlave = slave;
    }
    if (masterGiven) {
        const auto n = parseNumber(*masterText, 255);
        if (!n || !ebuslink::isMasterAddress(static_cast<std::uint8_t>(*n)))
            return QStringLiteral("bad argument: %1 is not an eBus master address")
                .arg(*masterText);
        out.ebusMaster = static_cast<std::uint8_t>(*n);
    }
    if (!masterGiven) {
        // Only the slave was given here, because the early return rules out neither, so *slaveText
        // exists for the message. The subtraction is done in int and cast back to a byte: slave 8
        // gives master 3, while slave 2 wraps to 253, which must then pass the master check.
        out.ebusMaster = static_cast<std::uint8_t>(out.ebusSlave - 5);
        if (!ebuslink::isMasterAddress(out.ebusMaster))
            return QStringLiteral("bad argument: slave %1 - 5 = %2 is not an eBus master "
                                  "address; give --master")
                .arg(*slaveText)
                .arg(out.ebusMaster);
    } else if (!slaveGiven) {
        out.ebusSlave = ebuslink::slaveOf(out.ebusMaster);
    }
    return {};
}

} // namespace

std::optional<std::uint32_t> parseNumber(const QString& text, std::uint32_t max) {
    bool ok = false;
    qulonglong v = 0;
    // A 0x or 0X prefix with at least one character after it is read as hex, and text that starts
    // with a digit is read as decimal. Anything else, such as "", "-1" or "+5", leaves ok false. A
    // bare "0x" falls to the decimal branch and fails there.
    if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive) && text.size() > 2)
        v = text.mid(2).toULongLong(&ok, 16);
    else if (!text.isEmpty() && text[0].isDigit())
        v = text.toULongLong(&ok, 10);
    // Example: with max 255, "0x1F" gives 31 and "300" gives none.
    if (!ok || v > max)
        return std::nullopt;
    return static_cast<std::uint32_t>(v);
}

std::optional<std::vector<std::uint8_t>> parseHexBytes(const QStringList& args) {
    std::vector<std::uint8_t> out;
    for (QString a : args) {
        // The prefix is stripped from each argument, so "0x0A" and "0A" are the same byte. An
        // argument that is empty or only "0x" makes the whole result none.
        if (a.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
            a = a.mid(2);
        if (a.isEmpty())
            return std::nullopt;
        // An odd digit count gets a leading zero: "abc" becomes "0abc", which gives 0x0A then
        // 0xBC.
        if (a.size() % 2)
            a.prepend(QLatin1Char('0'));
        for (qsizetype i = 0; i < a.size(); i += 2) {
            bool ok = false;
            const uint v = a.mid(i, 2).toUInt(&ok, 16);
            if (!ok)
                return std::nullopt;
            out.push_back(static_cast<std::uint8_t>(v));
        }
    }
    // An empty argument list gives an empty vector, not none.
    return out;
}

bool parseGlobalOptions(const QStringList& args, GlobalOptions& out, QStringList& rest,
                        QString& error) {
    qsizetype i = 0;
    // Moves i onto the value, so the loop's ++i then skips it. The value is taken as it stands,
    // even when it begins with "--".
    auto value = [&](QString& v) {
        if (i + 1 >= args.size()) {
            error = QStringLiteral("bad argument: %1 needs a value").arg(args[i]);
            return false;
        }
        v = args[++i];
        return true;
    };
    // Checked once all options are known: --protocol may come after them.
    std::optional<QString> slaveText;
    std::optional<QString> masterText;
    for (; i < args.size(); ++i) {
        const QString& a = args[i];
        // Options end at the first argument without "--", which starts `rest`. A repeated option
        // overrides the earlier one.
        if (!a.startsWith(QLatin1String("--")))
            break;
        QString v;
        if (a == QLatin1String("--port")) {
            if (!value(v))
                return false;
            if (v.isEmpty()) {
                error = QStringLiteral("bad argument: empty port");
                return false;
            }
            out.port = v;
        } else if (a == QLatin1String("--protocol")) {
            if (!value(v))
                return false;
            if (v == QLatin1String("vira2"))
                out.protocol = CliProtocol::Vira2;
            else if (v == QLatin1String("vozuzor"))
                out.protocol = CliProtocol::VozuZor;
            else if (v == QLatin1String("ebus"))
                out.protocol = CliProtocol::EBus;
            else {
                error = QStringLiteral("bad argument: unknown protocol %1").arg(v);
                return false;
            }
        } else if (a == QLatin1String("--baud")) {
            if (!value(v))
                return false;
            // Zero passes parseNumber, so it is rejected here. Whether a serial port supports the
            // rate is checked later by CliContext::checkDeviceOptions.
            const auto n = parseNumber(v, 4'000'000);
            if (!n || *n == 0) {
                error = QStringLiteral("bad argument: baud rate %1").arg(v);
                return false;
            }
            out.baud = *n;
        } else if (a == QLatin1String("--slave")) {
            if (!value(v))
                return false;
            slaveText = v;
        } else if (a == QLatin1String("--master")) {
            if (!value(v))
                return false;
            masterText = v;
        } else if (a == QLatin1String("--no-echo")) {
            out.echo = false;
        } else if (a == QLatin1String("--bluetooth")) {
            out.bluetooth = true;
        } else {
            error = QStringLiteral("bad argument: unknown option %1").arg(a);
            return false;
        }
    }
    // On success this also leaves `error` empty, and `rest` is written only then.
    error = settleEBusAddresses(out, slaveText, masterText);
    if (!error.isEmpty())
        return false;
    rest = args.mid(i);
    return true;
}

} // namespace ardulen::cli
