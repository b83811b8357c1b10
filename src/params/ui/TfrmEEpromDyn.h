#pragma once

#include "params/EEPromCore.h"
#include "params/EEPromView.h"

#include <QWidget>
#include <array>
#include <memory>

class QTabWidget;

namespace ardulen {

class EEPromPage;

// The EEPROM window: the FS, NFS, MR and BCC-ID pages over the widget-free EEPromCore. It
// shows what the core decides and forwards what the user does. It cannot be closed while one
// of its messages or questions is open; the close follows when that has gone.
class TfrmEEpromDyn : public QWidget, private EEPromView {
public:
    // Runs the opening steps (questions about the symbol file). The context's host, lists
    // and table must outlive the window. Deletes itself when closed.
    explicit TfrmEEpromDyn(const EEPromContext& context, QWidget* parent = nullptr);
    ~TfrmEEpromDyn() override;

    // Call when the window becomes the active child.
    void FormActivate();

    EEPromCore& core() const { return *m_core; }
    QTabWidget& pages() const { return *m_pages; }
    EEPromPage& page(ParamPage p) const { return *m_pageWidgets[static_cast<std::size_t>(p)]; }

protected:
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void UpdateStrings();
    void connectPage(EEPromPage* page);

    // EEPromView
    void setCaption(const QString& caption) override;
    void setPagesEnabled(bool enabled) override;
    void buildPage(ParamPage page, const PageRows& rows) override;
    ControlBinding* rowField(ParamPage page, int row) override;
    ControlBinding* flagBox(ParamPage page, int group, int bit) override;
    void showFlagByte(ParamPage page, int group, const QString& text) override;
    void setReadEnabled(ParamPage page, bool enabled) override;
    void setWriteEnabled(ParamPage page, bool enabled) override;
    void setFileEnabled(ParamPage page, bool enabled) override;
    void setRedundEnabled(ParamPage page, bool enabled) override;
    bool redund(ParamPage page) const override;
    void setPageStatus(ParamPage page, const QString& text) override;
    void showParaType(int index) override;

    QTabWidget* m_pages = nullptr;
    std::array<EEPromPage*, EEPromCore::PageCount> m_pageWidgets{};
    std::unique_ptr<EEPromCore> m_core;
    bool m_closePending = false;
};

} // namespace ardulen
