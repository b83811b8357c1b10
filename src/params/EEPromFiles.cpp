/*
 * Saves and loads the fields and flag boxes of the FS, NFS and MR pages as text page files, never
 * touching the device. Each entry point first passes canUseFiles, holds an EEPromDialogScope while
 * dialogs and file access run, and takes the file name from the chooseFile hook or else the user
 * interface's dialog. pageFileModel builds the file's view of a page for both directions, so what
 * formatPageFile writes and what parsePageFile reads share one layout. Flag groups travel as bytes
 * through maskOf and its inverse inside BtnLoadClick.
 */
#include "params/EEPromCore.h"

#include "comm/ProtocolHost.h"
#include "core/TextFileChannel.h"
#include "core/UserInterface.h"
#include "params/EEPromDialogScope.h"
#include "params/EEPromTexts.h"
#include "params/EEPromView.h"
#include "params/FileKinds.h"
#include "params/PageFile.h"
#include "symbols/ViewItem.h"

#include <QDateTime>
#include <QFileInfo>

// The page files of the EEPROM window: EBP (FS), EKP (NFS) and EMR (MR). Loading only fills
// the fields; the user writes them with "&Eintragen".
namespace ardulen {

namespace {

// Every page other than FS and NFS falls to EMR; BCC never arrives here because canUseFiles shuts
// it out.
FileKind kindOf(ParamPage page) {
    switch (page) {
    case ParamPage::FS:
        return FileKind::Ebp;
    case ParamPage::NFS:
        return FileKind::Ekp;
    default:
        return FileKind::Emr;
    }
}

// Used only when a page has no flag groups; MR then gets an empty label.
QString byteLabelOf(ParamPage page) {
    switch (page) {
    case ParamPage::FS:
        return QStringLiteral("FS-Byte");
    case ParamPage::NFS:
        return QStringLiteral("NFS-Byte");
    default:
        return {};
    }
}

// Bit n of the result is box group*8+n; a box past the list or without a control counts as clear.
// Example: in group 1, boxes 8 and 10 checked give 1 | 4 = 5.
int maskOf(const std::vector<std::unique_ptr<TParaItem>>& flags, int group) {
    int mask = 0;
    for (int bit = 0; bit < 8; ++bit) {
        const auto i = static_cast<std::size_t>(group * 8 + bit);
        if (i < flags.size() && flags[i]->Control && flags[i]->Control->checked())
            mask |= 1 << bit;
    }
    return mask;
}

} // namespace

bool EEPromCore::canUseFiles(ParamPage page) const {
    const Page& p = at(page);
    // A page with a running exchange is refused, so its rows cannot change while bytes are read or
    // written.
    return !m_closed && !inDialog() && p.usable && p.step == Step::Idle && page != ParamPage::BCC;
}

PageFileModel EEPromCore::pageFileModel(ParamPage page) const {
    const Page& p = at(page);
    PageFileModel model;
    // The first group's own label wins over the fixed per-page label.
    model.byteLabel = p.rows.flags.empty() ? byteLabelOf(page) : p.rows.flags[0].byteLabel;
    model.byteValue = p.rows.flags.empty() ? 0 : maskOf(p.flags, 0);
    if (p.rows.flags.size() > 1)
        model.secondByte = maskOf(p.flags, 1);
    // Rows pair with fields by index up to the shorter list; a field without a control is saved as
    // empty text.
    for (std::size_t i = 0; i < p.rows.rows.size() && i < p.fields.size(); ++i) {
        const ControlBinding* c = p.fields[i]->Control;
        model.rows.push_back({p.rows.rows[i].label, c ? c->text() : QString(), FieldLength});
    }
    return model;
}

void EEPromCore::BtnSaveClick(ParamPage page) {
    if (!canUseFiles(page))
        return;
    UserInterface& ui = m_host.services().ui;
    // Keeps the window from closing during the dialog and the writing; its end reports
    // onDialogClosed once no other dialog is open.
    EEPromDialogScope scope(m_dialogDepth, onDialogClosed);
    const auto file =
        chooseFile ? chooseFile(kindOf(page), true) : chooseSaveFile(ui, kindOf(page));
    if (!file)
        return;
    const QStringList lines =
        formatPageFile(pageFileModel(page), m_caption, QDateTime::currentDateTime());
    TextFileChannel out(ui);
    if (!out.CreateTextForWrite(*file))
        return;
    for (const QString& line : lines)
        out.writeLine(line);
    // The status only changes once the file closed well; a failed create or close leaves it as it
    // was.
    if (out.CloseTextFile())
        setStatus(page, eeprom::fileSaved(QFileInfo(*file).fileName()));
}

void EEPromCore::BtnLoadClick(ParamPage page) {
    if (!canUseFiles(page))
        return;
    UserInterface& ui = m_host.services().ui;
    EEPromDialogScope scope(m_dialogDepth, onDialogClosed);
    const auto file =
        chooseFile ? chooseFile(kindOf(page), false) : chooseOpenFile(ui, kindOf(page));
    if (!file)
        return;
    TextFileChannel in(ui);
    if (!in.OpenTextForRead(*file))
        return;
    QStringList lines;
    // Reads until readLine yields nothing.
    while (const auto line = in.readLine())
        lines << *line;
    in.CloseTextFile();

    // The whole file is checked before any field changes.
    FileError error;
    const auto values = parsePageFile(lines, pageFileModel(page), error);
    if (!values) {
        ui.showError(error.text(*file));
        return;
    }
    Page& p = at(page);
    // The inverse of maskOf: bit n of value sets box group*8+n.
    const auto setGroup = [&p](int group, int value) {
        for (int bit = 0; bit < 8; ++bit) {
            const auto i = static_cast<std::size_t>(group * 8 + bit);
            if (i < p.flags.size() && p.flags[i]->Control)
                p.flags[i]->Control->setChecked((value >> bit) & 1);
        }
    };
    // Only values the file holds replace the fields; a missing byte or row keeps what the page
    // shows.
    if (values->byteValue && !p.rows.flags.empty())
        setGroup(0, *values->byteValue);
    if (values->secondByte && p.rows.flags.size() > 1)
        setGroup(1, *values->secondByte);
    for (std::size_t i = 0; i < values->rows.size() && i < p.fields.size(); ++i)
        if (values->rows[i] && p.fields[i]->Control)
            p.fields[i]->Control->setText(*values->rows[i]);
    // The boxes changed, so the shown group bytes are recomputed.
    showFlagBytes(page);
    setStatus(page, eeprom::fileLoaded(QFileInfo(*file).fileName()));
}

} // namespace ardulen
