// The folder page (TabSheet04 of Form().PageControl) with its sub-views, and the
// folder-structure editor (Explorer02's page "Ordner"): building and binding.

#include "shell/Haupt.h"

#include "components/Gfvcl.h"
#include "platform/toolkit/Buttons.h"
#include "platform/toolkit/MenuItem.h"
#include "platform/toolkit/Edits.h"
#include "platform/toolkit/Icons.h"
#include "platform/toolkit/Panel.h"
#include "platform/toolkit/RadioGroup.h"
#include "platform/toolkit/TreeView.h"
#include "shell/Haupt_Steuerelemente.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// Creates a push button owned by Parent and named Name. SP_CustomBase is the marker for no glyph,
// so only an explicit glyph asks Parent's style for an icon, and Parent must then not be null.
QPushButton *NewButton(QWidget *Parent, const char *Name, QStyle::StandardPixmap Glyph = QStyle::SP_CustomBase)
{
    auto *button = new QPushButton(Parent);
    button->setObjectName(QLatin1String(Name));
    if (Glyph != QStyle::SP_CustomBase)
        button->setIcon(Parent->style()->standardIcon(Glyph));
    return button;
}

// The structure files: name and save, choice and load, creating the structure.
QGridLayout *CreateStructureFiles(THauptForm &f, QWidget *Page)
{
    // The grid is returned without a parent, and CreateFolderPage adds it to the trees row, which
    // takes it over. It must run before CreateTreeEditor, whose pop-up copies the icons of the
    // save, load and create buttons stored on the form here.
    auto *grid = new QGridLayout;
    f.OrdEdit1 = NewEdit(Page, QStringLiteral("OrdEdit1"));
    f.OrdLabel1 = NewLabel(Page, QStringLiteral("OrdLabel1"), f.OrdEdit1);
    f.OrdStrukturSpeichern = NewButton(Page, "OrdStrukturSpeichern", QStyle::SP_DialogSaveButton);
    f.OrdComboBox1 = new QComboBox(Page);
    f.OrdComboBox1->setObjectName(QStringLiteral("OrdComboBox1"));
    // The combo box sizes itself for twelve characters plus an icon instead of its longest entry,
    // so a long structure name in the list does not widen the column.
    f.OrdComboBox1->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    f.OrdComboBox1->setMinimumContentsLength(12);
    f.OrdLabel2 = NewLabel(Page, QStringLiteral("OrdLabel2"), f.OrdComboBox1);
    f.OrdStrukturLaden = NewButton(Page, "OrdStrukturLaden", QStyle::SP_DialogOpenButton);
    f.OrdnerStrukturErstellen = NewButton(Page, "OrdnerStrukturErstellen", QStyle::SP_FileDialogNewFolder);
    f.DeleteEmptyFolders = NewButton(Page, "DeleteEmptyFolders", QStyle::SP_TrashIcon);
    // The grid has two columns. The labels and the create and delete buttons span both, and each
    // field sits in column 0 with its button in column 1.
    grid->addWidget(f.OrdLabel1, 0, 0, 1, 2);
    grid->addWidget(f.OrdEdit1, 1, 0);
    grid->addWidget(f.OrdStrukturSpeichern, 1, 1);
    grid->addWidget(f.OrdLabel2, 2, 0, 1, 2);
    grid->addWidget(f.OrdComboBox1, 3, 0);
    grid->addWidget(f.OrdStrukturLaden, 3, 1);
    grid->addWidget(f.OrdnerStrukturErstellen, 4, 0, 1, 2);
    grid->addWidget(f.DeleteEmptyFolders, 5, 0, 1, 2);
    // Row 6 stays empty and takes all spare height, so the rows above keep to the top.
    grid->setRowStretch(6, 1);
    return grid;
}

// The series: first and second name part, start and end value, padding, example.
QGridLayout *CreateSeries(THauptForm &f, QWidget *Page)
{
    // Ownership works as for the structure grid: the grid is returned unparented and
    // CreateFolderPage adds it to the trees row.
    auto *series = new QGridLayout;
    f.OrdName01 = NewEdit(Page, QStringLiteral("OrdName01"), QStringLiteral("Fotos"));
    f.OrdName02 = NewEdit(Page, QStringLiteral("OrdName02"));
    f.OrdStartwert = NewEdit(Page, QStringLiteral("OrdStartwert"));
    // Both up-downs are built on their edits with the arguments 0, 32767, 0, and each pair is
    // later put into one grid cell through a row layout.
    f.OrdStartwertUpDown = NewUpDown(Page, QStringLiteral("OrdStartwertUpDown"), f.OrdStartwert, 0, 32767, 0);
    f.OrdEndwert = NewEdit(Page, QStringLiteral("OrdEndwert"));
    f.OrdEndwertUpDown = NewUpDown(Page, QStringLiteral("OrdEndwertUpDown"), f.OrdEndwert, 0, 32767, 0);
    // OrdLabel4 is given no partner control and is made bold. It heads the grid across all four
    // columns.
    f.OrdLabel4 = NewLabel(Page, QStringLiteral("OrdLabel4"), nullptr);
    QFont bold = f.OrdLabel4->font();
    bold.setBold(true);
    f.OrdLabel4->setFont(bold);
    f.OrdLabel5 = NewLabel(Page, QStringLiteral("OrdLabel5"), f.OrdName01);
    f.OrdLabel6 = NewLabel(Page, QStringLiteral("OrdLabel6"), f.OrdName02);
    f.OrdLabel7 = NewLabel(Page, QStringLiteral("OrdLabel7"), f.OrdStartwert);
    f.OrdLabel8 = NewLabel(Page, QStringLiteral("OrdLabel8"), f.OrdEndwert);
    f.OrdCheckBox1 = new TCheckBox(Page, QStringLiteral("OrdCheckBox1"));
    f.OrdPanel1 = new TPanel(Page, QStringLiteral("OrdPanel1"));
    f.OrdPanel1->setCaption(QStringLiteral("Fotos1...Fotos2"));
    f.OrdPanel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    f.OrdLabel9 = NewLabel(Page, QStringLiteral("OrdLabel9"), nullptr);
    f.OrdnerSerieErstellen = NewButton(Page, "OrdnerSerieErstellen", QStyle::SP_FileDialogNewFolder);
    series->addWidget(f.OrdLabel4, 0, 0, 1, 4);
    series->addWidget(f.OrdLabel5, 1, 0);
    series->addWidget(f.OrdName01, 1, 1);
    series->addWidget(f.OrdLabel6, 1, 2);
    series->addWidget(f.OrdName02, 1, 3);
    // Each edit and its up-down go into one horizontal row, so the pair fills a single cell of the
    // four-column grid.
    auto *startRow = new QHBoxLayout;
    startRow->addWidget(f.OrdStartwert);
    startRow->addWidget(f.OrdStartwertUpDown);
    auto *endRow = new QHBoxLayout;
    endRow->addWidget(f.OrdEndwert);
    endRow->addWidget(f.OrdEndwertUpDown);
    series->addWidget(f.OrdLabel7, 2, 0);
    series->addLayout(startRow, 2, 1);
    series->addWidget(f.OrdLabel8, 2, 2);
    series->addLayout(endRow, 2, 3);
    series->addWidget(f.OrdCheckBox1, 3, 1);
    series->addWidget(f.OrdLabel9, 3, 2);
    // Column 1 holds the check box. Columns 2 and 3 hold OrdLabel9 and the panel with the sample
    // caption set above.
    series->addWidget(f.OrdPanel1, 3, 3);
    // The create button spans columns 1 to 3, under the fields rather than under the labels of
    // column 0.
    series->addWidget(f.OrdnerSerieErstellen, 4, 1, 1, 3);
    series->setRowStretch(5, 1);
    return series;
}

// Explorer02's page "Ordner": the structure tree beside its buttons, and its pop-up
// with a twin of every button and of the page's save, load and create buttons.
void CreateTreeEditor(THauptForm &f, QWidget *Page)
{
    // setImages receives the three icons in this order, so their positions in OrdnerImageList are
    // fixed by this list.
    f.OrdnerImageList = {ThemeIcon(QStringLiteral("folder"), QStyle::SP_DirIcon, Page),
                         ThemeIcon(QStringLiteral("folder-open"), QStyle::SP_DialogOpenButton, Page),
                         ThemeIcon(QStringLiteral("folder-new"), QStyle::SP_FileDialogNewFolder, Page)};
    // The row is installed as Page's layout, so the page from EnsurePage must not have one yet,
    // because Qt refuses a second layout on a widget.
    auto *row = new QHBoxLayout(Page);
    row->setContentsMargins(0, 0, 0, 0);
    f.OrdTreeView = new TTreeView(Page, QStringLiteral("OrdTreeView"));
    f.OrdTreeView->setImages(f.OrdnerImageList);
    f.OrdTreeView->setIndentation(19);
    // With a custom context-menu policy the tree only emits customContextMenuRequested, and
    // BindFolderPage answers it by showing PopupMenu03.
    f.OrdTreeView->setContextMenuPolicy(Qt::CustomContextMenu);
    row->addWidget(f.OrdTreeView, 1);
    auto *buttons = new QVBoxLayout;
    f.OrdBitBtn01 = NewButton(Page, "OrdBitBtn01", QStyle::SP_DriveHDIcon);
    f.OrdBitBtn02 = NewButton(Page, "OrdBitBtn02", QStyle::SP_FileDialogNewFolder);
    f.OrdBitBtn03 = NewButton(Page, "OrdBitBtn03", QStyle::SP_DialogDiscardButton);
    f.OrdBitBtn04 = NewButton(Page, "OrdBitBtn04", QStyle::SP_FileDialogDetailedView);
    f.OrdBitBtn05 = NewButton(Page, "OrdBitBtn05", QStyle::SP_DialogCancelButton);
    f.OrdBitBtn06 = NewButton(Page, "OrdBitBtn06", QStyle::SP_DialogResetButton);
    // The six buttons go into the column top to bottom in this order. Each has left-aligned text
    // so the icons line up.
    for (QPushButton *b : {f.OrdBitBtn01, f.OrdBitBtn02, f.OrdBitBtn03, f.OrdBitBtn04, f.OrdBitBtn05, f.OrdBitBtn06}) {
        b->setStyleSheet(QStringLiteral("text-align: left; padding: 3px 6px"));
        buttons->addWidget(b);
    }
    // The stretch below keeps the buttons at the top of the column however tall the tree is.
    buttons->addStretch(1);
    row->addLayout(buttons);

    // The menu is owned by the form rather than by the page, so it is destroyed with the form.
    f.PopupMenu03 = new QMenu(&f);
    f.PopupMenu03->setObjectName(QStringLiteral("PopupMenu03"));
    // Each item is owned by the form, copies its twin's icon as it is at this moment, and is
    // appended to PopupMenu03 in call order. Twin must already exist, so the page's save, load and
    // create buttons have to be built first.
    const auto item = [&f](const char *Name, QPushButton *Twin) {
        auto *menuItem = new TMenuItem(&f, QLatin1String(Name));
        menuItem->setIcon(Twin->icon());
        f.PopupMenu03->addAction(menuItem);
        return menuItem;
    };
    f.PMenu5_BaumEinlesen = item("PMenu5_BaumEinlesen", f.OrdBitBtn01);
    f.PMenu5_Hinzufuegen = item("PMenu5_Hinzufuegen", f.OrdBitBtn02);
    f.PMenu5_Entfernen = item("PMenu5_Entfernen", f.OrdBitBtn03);
    f.PMenu5_Umbenennen = item("PMenu5_Umbenennen", f.OrdBitBtn04);
    f.PMenu5_Deselektieren = item("PMenu5_Deselektieren", f.OrdBitBtn05);
    f.PMenu5_Loeschen = item("PMenu5_Loeschen", f.OrdBitBtn06);
    // The separator parts the tree commands above from the page's file commands below.
    f.PopupMenu03->addSeparator();
    f.PMenu5_Speichern = item("PMenu5_Speichern", f.OrdStrukturSpeichern);
    f.PMenu5_Laden = item("PMenu5_Laden", f.OrdStrukturLaden);
    f.PMenu5_Ordnererstellen = item("PMenu5_Ordnererstellen", f.OrdnerStrukturErstellen);
}

// The buttons of the page and the tree editor and their twins in the pop-up.
void BindFolderPage(THauptForm &f)
{
    // Every connection uses form as its context object, so Qt drops it when the form is destroyed.
    THauptForm *form = &f;
    // Each entry pairs a button with its pop-up twin and the handler both run. A null twin marks a
    // button without a menu item.
    const std::pair<std::pair<QPushButton *, TMenuItem *>, void (THauptOrdner::*)()> clicks[] = {
        {{f.OrdBitBtn01, f.PMenu5_BaumEinlesen}, &THauptOrdner::OrdBitBtn01Click},
        {{f.OrdBitBtn02, f.PMenu5_Hinzufuegen}, &THauptOrdner::OrdBitBtn02Click},
        {{f.OrdBitBtn03, f.PMenu5_Entfernen}, &THauptOrdner::OrdBitBtn03Click},
        {{f.OrdBitBtn04, f.PMenu5_Umbenennen}, &THauptOrdner::OrdBitBtn04Click},
        {{f.OrdBitBtn05, f.PMenu5_Deselektieren}, &THauptOrdner::OrdBitBtn05Click},
        {{f.OrdBitBtn06, f.PMenu5_Loeschen}, &THauptOrdner::OrdBitBtn06Click},
        {{f.OrdStrukturSpeichern, f.PMenu5_Speichern}, &THauptOrdner::OrdStrukturSpeichernClick},
        {{f.OrdStrukturLaden, f.PMenu5_Laden}, &THauptOrdner::OrdStrukturLadenClick},
        {{f.OrdnerStrukturErstellen, f.PMenu5_Ordnererstellen}, &THauptOrdner::OrdnerStrukturErstellenClick},
        {{f.OrdnerSerieErstellen, nullptr}, &THauptOrdner::OrdnerSerieErstellenClick},
        {{f.DeleteEmptyFolders, nullptr}, &THauptOrdner::DeleteEmptyFoldersClick},
    };
    // The button and its twin each get their own Guarded wrapper around the same handler, so a
    // click and a menu choice take the same path.
    for (const auto &[controls, handler] : clicks) {
        QObject::connect(controls.first, &QPushButton::clicked, form, Guarded(form, handler));
        if (controls.second)
            QObject::connect(controls.second, &QAction::triggered, form, Guarded(form, handler));
    }
    // The request's position is in the tree viewport's coordinates, so it is mapped from the
    // viewport, not from the tree, to place the menu at the cursor.
    QObject::connect(f.OrdTreeView, &QWidget::customContextMenuRequested, form, [form](const QPoint &at) {
        form->PopupMenu03->popup(form->OrdTreeView->viewport()->mapToGlobal(at));
    });
    // Both sub-view buttons share the one handler OrdnerAnsichtWechsel.
    for (TSpeedButton *b : {f.Ordnerbaeume, f.OrdnerUmbenennen})
        QObject::connect(b, &TSpeedButton::OnClick, form, Guarded(form, &THauptOrdner::OrdnerAnsichtWechsel));
    // The target folder edit is read-only and reacts to a click through HookClick instead of to
    // typing.
    HookClick(f.OrdnerZielverzeichnis, Guarded(form, &THauptOrdner::OrdnerZielverzeichnisClick));
    QObject::connect(f.OrdStartwertUpDown, &TUpDown::OnClick, form, Guarded(form, &THauptOrdner::OrdStartwertUpDownClick));
    QObject::connect(f.OrdEndwertUpDown, &TUpDown::OnClick, form, Guarded(form, &THauptOrdner::OrdEndwertUpDownClick));
    QObject::connect(f.OrdName01, &TEdit::OnChange, form, Guarded(form, &THauptOrdner::OrdName01Change));
    QObject::connect(f.OrdName02, &TEdit::OnChange, form, Guarded(form, &THauptOrdner::OrdName02Change));
    QObject::connect(f.OrdCheckBox1, &TCheckBox::OnClick, form, Guarded(form, &THauptOrdner::OrdCheckBox1Click));
    // Both series bounds get their key handlers through HookKeyPress, which takes the handler's
    // member pointer instead of a Qt signal.
    HookKeyPress(f, f.OrdStartwert, &THauptOrdner::OrdStartwertKeyPress);
    HookKeyPress(f, f.OrdEndwert, &THauptOrdner::OrdEndwertKeyPress);

    // The folder rename sub-view: rule switch, preview, and its fields refreshing a shown preview.
    QObject::connect(f.OrdnerVorschauSB, &TSpeedButton::OnClick, form, Guarded(form, &THauptOrdner::OrdnerVorschauSBClick));
    // Only the first rule group has its own handler. The other groups, edits, up-downs and the
    // check box below merely refresh the preview.
    QObject::connect(f.RadioGroupOrdU1, &TRadioGroup::OnClick, form, Guarded(form, &THauptOrdner::RadioGroupOrdU1Click));
    // Unlike the Guarded slots above, refresh wraps RefreshPreview in RunGuarded directly, and the
    // one lambda is shared by every connection below.
    const auto refresh = [form] { RunGuarded([form] { form->RefreshPreview(); }); };
    for (TRadioGroup *g : {f.RadioGroupOrdU2, f.RadioGroupOrdU3, f.RadioGroupOrdU4, f.RadioGroupOrdU5})
        QObject::connect(g, &TRadioGroup::OnClick, form, refresh);
    for (TEdit *e : {f.EditOrdU1, f.EditOrdU2, f.EditOrdU3})
        QObject::connect(e, &TEdit::OnChange, form, refresh);
    // These controls come from CreateFolderRenameView, so BindFolderPage must run after it, as
    // CreateFolderPage arranges.
    for (TUpDown *u : {f.OrdnerZKPositionUpDown, f.OrdnerZKEntUpDown, f.OrdnerZKPosition02UpDown, f.OrdnerAnzEntUpDown})
        QObject::connect(u, &TUpDown::OnClick, form, refresh);
    QObject::connect(f.OrdnerRekursiv, &TCheckBox::OnClick, form, refresh);
}

} // namespace

// Builds the page from left to right: the sub-view strip, the sub-view notebook and the
// target-folder column. It then builds the tree editor on Explorer02 and binds everything last,
// once all controls exist.
void THauptOrdner::CreateFolderPage()
{
    THauptForm &f = Form();
    // The page starts as a child of PageControl, and InsertPageInOrder adds it as a tab once it is
    // filled.
    auto *page = new QWidget(f.PageControl);
    page->setObjectName(QStringLiteral("TabSheet04"));
    f.TabSheet04 = page;
    auto *layout = new QHBoxLayout(page);
    layout->setContentsMargins(0, 0, 4, 0);

    // The sub-view buttons on their gradient.
    OrdnerGradientFill01 = TGradientFill::WhiteToSilver(page, QStringLiteral("OrdnerGradientFill01"), fdLeftToRight);
    auto *subViews = new QVBoxLayout(OrdnerGradientFill01);
    // Both sub-view buttons take the same third argument and, below, expand to the strip's width
    // at a fixed height.
    Ordnerbaeume = new TSpeedButton(OrdnerGradientFill01, QStringLiteral("Ordnerbaeume"), 1);
    OrdnerUmbenennen = new TSpeedButton(OrdnerGradientFill01, QStringLiteral("OrdnerUmbenennen"), 1);
    for (TSpeedButton *b : {Ordnerbaeume, OrdnerUmbenennen}) {
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        subViews->addWidget(b);
    }
    Ordnerbaeume->setIcon(page->style()->standardIcon(QStyle::SP_DirIcon));
    OrdnerUmbenennen->setIcon(page->style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    // Ordnerbaeume starts pressed to match the notebook, whose first page, the trees view, is the
    // one shown.
    Ordnerbaeume->setDown(true);
    subViews->addStretch(1);
    OrdnerImage01 = new QLabel(OrdnerGradientFill01);
    OrdnerImage01->setObjectName(QStringLiteral("OrdnerImage01"));
    OrdnerImage01->setPixmap(page->style()->standardIcon(QStyle::SP_DirOpenIcon).pixmap(48, 48));
    subViews->addWidget(OrdnerImage01, 0, Qt::AlignHCenter);
    layout->addWidget(OrdnerGradientFill01);

    // The sub-views.
    OrdnerNB01 = new QStackedWidget(page);
    OrdnerNB01->setObjectName(QStringLiteral("OrdnerNB01"));
    // The trees page is added first and so is shown first; the rename page follows as the second.
    QWidget *trees = NamedPage(OrdnerNB01, QStringLiteral("Ordnerbaeume"));
    auto *treesRow = new QHBoxLayout(trees);
    treesRow->setContentsMargins(0, 0, 0, 0);
    // Stretch factors 2 and 3 give the structure files two fifths and the series three fifths of
    // the spare width.
    treesRow->addLayout(CreateStructureFiles(f, trees), 2);
    treesRow->addSpacing(12);
    treesRow->addLayout(CreateSeries(f, trees), 3);
    QWidget *renameView = NamedPage(OrdnerNB01, QStringLiteral("OrdnerUmbenennen"));
    // The notebook and the target column both have stretch 1, so they share the spare width
    // equally.
    layout->addWidget(OrdnerNB01, 1);

    // The target folder.
    auto *column = new QVBoxLayout;
    OrdnerZielverzeichnis = NewEdit(page, QStringLiteral("OrdnerZielverzeichnis"));
    OrdnerZielverzeichnis->setReadOnly(true);
    OrdnerLabel01 = NewLabel(page, QStringLiteral("OrdnerLabel01"), OrdnerZielverzeichnis);
    column->addWidget(OrdnerLabel01);
    column->addWidget(OrdnerZielverzeichnis);
    // renameSwitches is an empty holder in the target column, and CreateFolderRenameView fills it
    // together with the rename page.
    auto *renameSwitches = new QWidget(page);
    column->addWidget(renameSwitches);
    f.CreateFolderRenameView(renameView, renameSwitches);
    f.OrdnerRekursiv->hide(); // the folder-trees sub-view comes first
    // Both hidden controls exist only after CreateFolderRenameView, so they are hidden after that
    // call, not before it.
    f.OrdnerVorschauSB->hide();
    column->addStretch(1);
    layout->addLayout(column, 1);
    InsertPageInOrder(f.PageControl, page);

    // The tree editor copies icons from the page's structure buttons and twins them, so it must
    // come after CreateStructureFiles.
    CreateTreeEditor(f, EnsurePage(f.Explorer02, 4, QStringLiteral("Ordner")));
    // Binding comes last because it connects controls made by every builder above, the rename
    // view's included.
    BindFolderPage(f);
}

// The downcast is valid only when this object is the THauptOrdner part of a THauptForm; otherwise
// the behaviour is undefined.
THauptForm &THauptOrdner::Form()
{
    return static_cast<THauptForm &>(*this);
}

const THauptForm &THauptOrdner::Form() const
{
    return static_cast<const THauptForm &>(*this);
}
