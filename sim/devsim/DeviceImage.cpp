/*
 * Turns a firmware name into a device memory image and, optionally, a running plant that animates
 * it. deviceImage tries the built-in images from imageByName first. With ARDULEN_HAVE_SIMFIRMWARE
 * it then loads firmware from a file or by built-in name and copies it into fresh memory; without
 * it, only kld400 is accepted, as the demo image. startPlant builds a FirmwarePlant only for names
 * that are not built-in images and whose firmware loads. The plant's timer steps a burner or
 * boiler program, and its afterWrite passes bus writes to RedundantCopies.
 */
#include "sim/devsim/DeviceImage.h"

#include "sim/core/DemoImage.h"
#include "sim/runtime/SimRuntime.h"

#ifdef ARDULEN_HAVE_SIMFIRMWARE
#include "sim/firmware/BoilerProgram.h"
#include "sim/firmware/BurnerProgram.h"
#include "sim/firmware/Firmware.h"
#include "sim/firmware/RedundantCopies.h"
#endif

namespace ardulen::sim {

namespace {

#ifdef ARDULEN_HAVE_SIMFIRMWARE
std::optional<Firmware> findFirmware(const std::string& name, std::string& error) {
    QString why;
    const QString n = QString::fromStdString(name);
    std::optional<Firmware> fw =
        n.endsWith(QLatin1String(".fw")) ? loadFirmwareFile(n, &why) : builtinFirmware(n, &why);
    if (!fw)
        error = "firmware " + name + ": " +
                (why.isEmpty() ? std::string("unknown") : why.toStdString()) + " (built in: demo " +
                builtinFirmwareNames().join(' ').toStdString() + ")";
    return fw;
}

constexpr std::uint32_t PlantStepMs = 100;

enum class PlantKind { None, Burner, Boiler };

class FirmwarePlant final : public Plant {
public:
    FirmwarePlant(Firmware fw, DeviceMemory& memory, SimRuntime& rt, PlantKind kind)
        : m_fw(std::move(fw)), m_copies(memory, m_fw) {
        // With no program kind the plant only keeps redundant copies up to date and runs no timer.
        if (kind == PlantKind::None)
            return;
        if (kind == PlantKind::Burner) {
            m_program = std::make_unique<BurnerProgram>(memory, m_fw);
            // The burner starts with its safety chain closed and heat requested, then powers on.
            m_program->setSafetyChain(true);
            m_program->setHeatRequest(true);
            m_program->powerOn();
        } else {
            m_boiler = std::make_unique<BoilerProgram>(memory, m_fw);
        }
        m_timer = rt.createTimer();
        m_timer->setInterval(PlantStepMs);
        // Safe to capture this: m_timer is declared last and is destroyed first, before the
        // programs it steps.
        m_timer->setCallback([this] {
            if (m_program)
                m_program->step(PlantStepMs);
            if (m_boiler)
                m_boiler->step(PlantStepMs);
        });
        m_timer->start();
    }

    void afterWrite(const MemoryWrite& w) override { m_copies.afterWrite(w); }

private:
    Firmware m_fw;
    RedundantCopies m_copies;
    std::unique_ptr<BurnerProgram> m_program;
    std::unique_ptr<BoilerProgram> m_boiler;
    std::unique_ptr<Timer> m_timer;
};
#endif

} // namespace

std::optional<DeviceMemory> deviceImage(const std::string& firmware, std::string& error) {
    // A built-in image wins over any firmware of the same name.
    if (auto demo = imageByName(firmware))
        return demo;
#ifdef ARDULEN_HAVE_SIMFIRMWARE
    const auto fw = findFirmware(firmware, error);
    if (!fw)
        return std::nullopt;
    DeviceMemory mem;
    loadIntoMemory(*fw, mem);
    return mem;
#else
    if (firmware == "kld400")
        return demoImage(); // same identity, without the firmware descriptions
    error = "unknown firmware: " + firmware + " (built in: demo)";
    return std::nullopt;
#endif
}

std::unique_ptr<Plant> startPlant(const std::string& firmware, DeviceMemory& memory,
                                  SimRuntime& rt) {
#ifdef ARDULEN_HAVE_SIMFIRMWARE
    // Built-in images have no firmware behind them, so they get no plant.
    if (imageByName(firmware))
        return nullptr;
    // The error text is dropped here; deviceImage reports the same failure.
    std::string error;
    auto fw = findFirmware(firmware, error);
    if (!fw)
        return nullptr;
    // rfind at position 0 is a prefix test, so "kld400b.fw" gives a burner and "rgt760x" a boiler.
    const PlantKind kind = firmware.rfind("kld400", 0) == 0   ? PlantKind::Burner
                           : firmware.rfind("rgt760", 0) == 0 ? PlantKind::Boiler
                                                              : PlantKind::None;
    return std::make_unique<FirmwarePlant>(std::move(*fw), memory, rt, kind);
#else
    (void)firmware;
    (void)memory;
    (void)rt;
    return nullptr;
#endif
}

} // namespace ardulen::sim
