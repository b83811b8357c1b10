/*
 * Builds the process values page from two read-only check groups of nine boxes, two read-only edit
 * groups and a status group of four display-only lists, each given an object name. Texts stay
 * blank at construction and are filled by UpdateStrings, which the constructor calls last and the
 * window calls again on each language change. Both last-fault lists share one grid cell, and
 * useLastErrorList decides which is visible.
 */
#include "ProcessPage.h"

#include "device/OsslarKLDTexts.h"
#include "widgets/forms/Chkgroup.h"
#include "widgets/forms/Editgroup.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

namespace ardulen {

namespace {

using osslar::Text;

// A list that shows a state; the user cannot pick from it.
QComboBox* statusList(const char* name, QWidget* parent) {
    // No focus and no mouse input, so only code changes the selection; 30 characters of minimum
    // width leave room for the longer fault texts.
    auto* c = new QComboBox(parent);
    c->setObjectName(QLatin1String(name));
    c->setFocusPolicy(Qt::NoFocus);
    c->setAttribute(Qt::WA_TransparentForMouseEvents);
    c->setMinimumContentsLength(30);
    return c;
}

QLabel* label(const char* name, QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

// Refills a list in the current language, keeping its selection.
void setItems(QComboBox* c, const QStringList& items) {
    // The old index is kept if it fits the new list, otherwise cleared to -1; an empty list's -1
    // stays -1.
    const int index = c->currentIndex();
    c->clear();
    c->addItems(items);
    c->setCurrentIndex(index < items.size() ? index : -1);
}

} // namespace

ProcessPage::ProcessPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TbShtBurner"));
    auto* grid = new QGridLayout(this);

    ChkGrpInlets = new Chkgroup(this);
    ChkGrpInlets->setObjectName(QStringLiteral("ChkGrpInlets"));
    ChkGrpOutlets = new Chkgroup(this);
    ChkGrpOutlets->setObjectName(QStringLiteral("ChkGrpOutlets"));
    for (Chkgroup* g : {ChkGrpInlets, ChkGrpOutlets}) {
        // Nine blank items create the boxes; UpdateStrings sets texts for indices 0 to 8, so this
        // count must match the nine entries of InletTexts and OutletTexts.
        g->setItems(QStringList(9, QString()));
        g->setReadOnly(true);
    }

    EGrpSetpoints = new Editgroup(this);
    EGrpSetpoints->setObjectName(QStringLiteral("EGrpSetpoints"));
    // Row 0, where showFlameCurrent writes.
    EGrpSetpoints->addRow(QString(), QStringLiteral("µA"));
    EGrpCounter = new Editgroup(this);
    EGrpCounter->setObjectName(QStringLiteral("EGrpCounter"));
    // Row 0 holds the minimum burning time and row 1 the minimum off period; their units are set
    // in UpdateStrings.
    EGrpCounter->addRow(QString());
    EGrpCounter->addRow(QString());
    for (Editgroup* g : {EGrpSetpoints, EGrpCounter}) {
        g->setReadOnly(true);
        g->setMaxLength(6);
    }

    GrpStatus = new QGroupBox(this);
    auto* status = new QGridLayout(GrpStatus);
    lblBetriebsart = label("lblBetriebsart", GrpStatus);
    CbBxBetriebsart = statusList("CbBxBetriebsart", GrpStatus);
    lblFCode = label("lblFCode", GrpStatus);
    CbBxFCode = statusList("CbBxFCode", GrpStatus);
    lblLastS5Step = label("lblLastS5Step", GrpStatus);
    CbBxLastS5Step = statusList("CbBxLastS5Step", GrpStatus);
    lblLastError = label("lblLastError", GrpStatus);
    CbBxLastError = statusList("CbBxLastError", GrpStatus);
    status->addWidget(lblBetriebsart, 0, 0);
    status->addWidget(CbBxBetriebsart, 1, 0);
    status->addWidget(lblFCode, 2, 0);
    status->addWidget(CbBxFCode, 3, 0);
    // Both last-fault lists share one place; the firmware decides which one shows.
    status->addWidget(lblLastS5Step, 4, 0);
    status->addWidget(CbBxLastS5Step, 5, 0);
    // Placed on rows 4 and 5 like the last-step pair, then hidden, so the last-step pair shows
    // until useLastErrorList.
    status->addWidget(lblLastError, 4, 0);
    status->addWidget(CbBxLastError, 5, 0);
    lblLastError->hide();
    CbBxLastError->hide();

    grid->addWidget(ChkGrpInlets, 0, 0, 2, 1);
    grid->addWidget(ChkGrpOutlets, 0, 1, 2, 1);
    grid->addWidget(EGrpSetpoints, 0, 2);
    grid->addWidget(EGrpCounter, 1, 2);
    grid->addWidget(GrpStatus, 2, 0, 1, 3);
    UpdateStrings();
}

// One way only: nothing here shows the last-step list again.
void ProcessPage::useLastErrorList() {
    lblLastS5Step->hide();
    CbBxLastS5Step->hide();
    lblLastError->show();
    CbBxLastError->show();
}

void ProcessPage::UpdateStrings() {
    ChkGrpInlets->setTitle(osslar::tr(Text::InputSignals));
    ChkGrpOutlets->setTitle(osslar::tr(Text::OutputSignals));
    const QStringList inlets = osslar::translatedList(osslar::InletTexts());
    const QStringList outlets = osslar::translatedList(osslar::OutletTexts());
    for (int i = 0; i < 9; ++i) {
        ChkGrpInlets->setItemText(i, inlets[i]);
        ChkGrpOutlets->setItemText(i, outlets[i]);
    }
    EGrpSetpoints->setTitle(osslar::tr(Text::FlameSignal));
    EGrpCounter->setTitle(osslar::tr(Text::BlockingTime));
    EGrpCounter->setUnit(0, osslar::tr(Text::MinBurningTime));
    EGrpCounter->setUnit(1, osslar::tr(Text::MinOffPeriod));
    GrpStatus->setTitle(osslar::tr(Text::Status));
    lblBetriebsart->setText(osslar::tr(Text::ProgramStep));
    lblFCode->setText(osslar::tr(Text::CurrentFault));
    lblLastS5Step->setText(osslar::tr(Text::LastStep));
    lblLastError->setText(osslar::tr(Text::LastFault));
    // Refilled in place, so a selection made by the core survives the language change.
    setItems(CbBxBetriebsart, osslar::translatedList(osslar::ProgramStatusTexts()));
    setItems(CbBxLastS5Step, osslar::translatedList(osslar::LastStepTexts()));
    // The current and last fault lists share the fault table, so FaultIndex indices fit both.
    const QStringList faults = osslar::translatedList(osslar::FaultTexts());
    setItems(CbBxFCode, faults);
    setItems(CbBxLastError, faults);
}

} // namespace ardulen
