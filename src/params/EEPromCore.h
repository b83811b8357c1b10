#pragma once

#include "comm/XChgBytes.h"
#include "core/Crc8.h"
#include "params/FileKinds.h"
#include "params/ParamAreas.h"
#include "params/ParamRows.h"

#include <QObject>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace ardulen {

class BusDeviceList;
class DeviceTable;
class EEPromView;
class ProtocolHost;
class TBusDevice;
class TBusProtocol;
class TParaItem;

// What the EEPROM window is given by the main window.
struct EEPromContext {
    ProtocolHost& host;
    BusDeviceList& busDevices;
    DeviceTable& table;
    QString startDirectory; // Vyr.ini and the symbol files
    // Tells the keeper of the device table which device stands behind the entry the window
    // registered (none: withdrawn). The keeper never owns it.
    std::function<void(int entry, TBusDevice* device)> lendEntryDevice;
    // The main window's SelectDeviceOfActiveWindow.
    std::function<void()> selectDeviceOfActiveWindow;
};

// The logic of the EEPROM window, free of widgets: the symbol file and its bus device, the
// areas and rows of the FS, NFS, MR and BCC-ID pages, the shared parameter image, and each
// page's read, write, read-back and firmware request. It is the notify window of the pages'
// exchanges. The window owns its bus device, so a bus scan that clears the device table
// cannot free it under the window.
class EEPromCore : public QObject {
public:
    static constexpr int PageCount = 4;
    static constexpr const char* FormName = "frmEEPromDyn";
    static constexpr const char* BusDeviceName = "Entwicklung";
    // The rows' field length, also the width of their values in page files.
    static constexpr int FieldLength = 6;

    // Runs the opening steps: asks for the symbol file, loads it, builds the pages.
    EEPromCore(const EEPromContext& context, EEPromView& view);
    ~EEPromCore() override;
    EEPromCore(const EEPromCore&) = delete;
    EEPromCore& operator=(const EEPromCore&) = delete;

    void FormActivate();
    // Cancels and frees the exchanges, gives up the device table entry; safe to call twice.
    void FormClose();

    // The page buttons.
    void BtnReadClick(ParamPage page);
    void BtnWriteClick(ParamPage page);
    void BtnLoadClick(ParamPage page);
    void BtnSaveClick(ParamPage page);
    // A flag box of `group` was clicked: show the group's byte.
    void FlagClick(ParamPage page, int group);
    // "Num.": fill every NFS row with its row number.
    void NumClick(bool checked);

    bool busy(ParamPage page) const { return at(page).step != Step::Idle; }
    // A message or question of this window is open; the window must not close meanwhile.
    bool inDialog() const { return m_dialogDepth > 0; }
    bool closed() const { return m_closed; }
    // Called when a dialog of this window has closed.
    std::function<void()> onDialogClosed;
    // The file dialog of the page files; none: the user interface's.
    std::function<std::optional<QString>(FileKind kind, bool save)> chooseFile;

    bool online() const;
    const QString& caption() const { return m_caption; }
    const QString& symbolFile() const { return m_symbolFile; }
    bool mapFile() const { return m_mapFile; }
    TBusDevice* busDevice() const { return m_device.get(); }
    int entryIndex() const { return m_entry; }
    const ParamArea& area(ParamPage page) const { return at(page).area; }
    const PageRows& rows(ParamPage page) const { return at(page).rows; }
    TXChgBytes* exchange(ParamPage page) const { return at(page).xchg.get(); }

    // Shared by all pages: the last bytes read or composed of every address.
    ParamImage Image{};

protected:
    bool event(QEvent* e) override;

private:
    enum class Step : std::uint8_t { Idle, Read, Write, ReadBack, Request };
    struct Page {
        ParamArea area;
        PageRows rows;
        std::vector<std::unique_ptr<TParaItem>> flags; // 8 per group
        std::vector<std::unique_ptr<TParaItem>> fields;
        std::unique_ptr<TXChgBytes> xchg;
        Step step = Step::Idle;
        AreaRange range;                   // the copy being read or written
        std::vector<std::uint8_t> written; // what the write sent, for the read-back
        bool redund = false;               // the exchange works on the second copy
        bool usable = false;
    };
    struct Request {
        char cmd;
        std::uint16_t addr;
        std::uint8_t value;
    };

    Page& at(ParamPage page) { return m_pages[static_cast<std::size_t>(page)]; }
    const Page& at(ParamPage page) const { return m_pages[static_cast<std::size_t>(page)]; }
    ParamPage pageOf(const Page& p) const;

    void FormCreate();
    bool loadDevice(const QString& file);
    void registerEntry();
    void buildPages();
    void makeItems(ParamPage page);

    TBusProtocol* protocol() const;
    bool start(Page& p, Step step, const std::vector<Request>& requests);
    void stop(Page& p);
    void setStatus(ParamPage page, const QString& text);
    void setButtons(ParamPage page, bool read, bool write);
    bool checkStart(ParamPage page);

    void blankPage(ParamPage page);
    void showAddress(ParamPage page, int address);
    void showAll(ParamPage page);
    void showFlagBytes(ParamPage page);
    bool storeItems(ParamPage page, const AreaRange& r, ParamImage& image);
    // The checksum test at the end of an exchange; true when the stored byte was right.
    bool checkCrc(ParamPage page, bool report);

    void onItemAnswered(Page& p, int index);
    void onDone(Page& p);
    void onFailed(Page& p);
    void endRead(ParamPage page);
    void endWrite(ParamPage page);
    void endReadBack(ParamPage page);
    void followUp(ParamPage page);

    // Page files: the rows as the file sees them, and the kind of the page.
    struct PageFileModel pageFileModel(ParamPage page) const;
    bool canUseFiles(ParamPage page) const;

    void say(const QString& text);
    void warn(const QString& text);

    ProtocolHost& m_host;
    BusDeviceList& m_busDevices;
    DeviceTable& m_table;
    QString m_startDirectory;
    std::function<void(int, TBusDevice*)> m_lendEntryDevice;
    std::function<void()> m_selectDeviceOfActiveWindow;
    EEPromView& m_view;

    std::unique_ptr<TBusDevice> m_device;
    QString m_symbolFile;
    QString m_caption;
    bool m_mapFile = false;
    int m_entry = -1;
    std::array<Page, PageCount> m_pages;
    int m_dialogDepth = 0;
    bool m_closed = false;
};

} // namespace ardulen
