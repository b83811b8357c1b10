#include "sim/devsim/DeviceImage.h"

#include "sim/core/DemoImage.h"
#include "sim/runtime/SimRuntime.h"

#ifdef ARDULEN_HAVE_SIMFIRMWARE
#include "sim/firmware/BurnerProgram.h"
#include "sim/firmware/Firmware.h"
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

class BurnerPlant final : public Plant {
public:
    BurnerPlant(Firmware fw, DeviceMemory& memory, SimRuntime& rt)
        : m_fw(std::move(fw)), m_program(memory, m_fw), m_rt(rt) {
        m_program.setSafetyChain(true);
        m_program.setHeatRequest(true);
        m_program.powerOn();
        m_timer = rt.createTimer();
        m_timer->setInterval(PlantStepMs);
        m_timer->setCallback([this] { m_program.step(PlantStepMs); });
        m_timer->start();
    }

private:
    Firmware m_fw;
    BurnerProgram m_program;
    SimRuntime& m_rt;
    std::unique_ptr<Timer> m_timer;
};
#endif

} // namespace

std::optional<DeviceMemory> deviceImage(const std::string& firmware, std::string& error) {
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
    if (firmware.rfind("kld400", 0) != 0)
        return nullptr;
    std::string error;
    auto fw = findFirmware(firmware, error);
    if (!fw)
        return nullptr;
    return std::make_unique<BurnerPlant>(std::move(*fw), memory, rt);
#else
    (void)firmware;
    (void)memory;
    (void)rt;
    return nullptr;
#endif
}

} // namespace ardulen::sim
