/*
 * Two shell widgets over the file system. TShellTreeView shows a folder tree whose tops are the
 * home folder and "/", read level by level by TShellTreeModel as nodes expand. TShellListView
 * shows one folder's entries through TShellListModel in a QListView or a report QTreeView stacked
 * on each other, both sharing one selection model. Linked together, a new current tree folder
 * reloads the list, and a folder opened in the list moves the tree to it. Drags carry only their
 * source widget; accepting and dropping are left to OnDragOver and OnDragDrop.
 */
#include "platform/toolkit/ShellViews.h"

#include "platform/desktop/Desktop.h"
#include "platform/fs/Attributes.h"
#include "platform/fs/FileSystem.h"
#include "platform/fs/PathNames.h"
#include "platform/toolkit/Icons.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QCursor>
#include <QDateTime>
#include <QDropEvent>
#include <QFileIconProvider>
#include <QHash>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QListView>
#include <QLocale>
#include <QMimeDatabase>
#include <QMimeType>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStackedLayout>
#include <QStyledItemDelegate>
#include <QStyle>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

namespace {

// "/a/b/" -> "/a/b"; "/" stays "/"; an empty or relative path gives "".
QString normalFolder(const QString &path)
{
    return path.startsWith(u'/') ? fs::withoutTrailingSlash(path) : QString();
}

// True when path is folder itself or lies below it.
bool isAtOrBelow(const QString &path, const QString &folder)
{
    // Every absolute path lies below "/".
    if (folder == u"/")
        return path.startsWith(u'/');
    // The '/' check keeps "/a/bc" from counting as below "/a/b"; startsWith without equality makes
    // path longer, so at() stays in range.
    return path == folder || (path.startsWith(folder) && path.at(folder.size()) == u'/');
}

QString homeFolder()
{
    // An unset or relative HOME gives "", and the tree then shows no home top.
    return normalFolder(qEnvironmentVariable("HOME"));
}

QIcon folderIcon()
{
    // Built once, on the first call.
    static const QIcon icon = QFileIconProvider().icon(QFileIconProvider::Folder);
    return icon;
}

QIcon fileIcon()
{
    static const QIcon icon = QFileIconProvider().icon(QFileIconProvider::File);
    return icon;
}

// The private type of the program's drags.
const QString ShellDragType = QStringLiteral("application/x-corvexpro-shell-items");

// QMimeType::comment() speaks the language of the default locale only.
QString commentIn(const QMimeType &type, const QLocale &locale)
{
    // The default locale is restored right after, so other code keeps its language.
    const QLocale before;
    QLocale::setDefault(locale);
    const QString text = type.comment();
    QLocale::setDefault(before);
    return text;
}

// A tooltip that no screen is too narrow for: a long text in lines of at most 64
// characters.
QString wrappedTip(const QString &text)
{
    constexpr qsizetype Line = 64;
    // Short texts go out plain and unescaped; longer ones are cut every 64 characters, e.g. 150
    // characters make lines of 64, 64 and 22.
    if (text.size() <= Line)
        return text;
    QStringList lines;
    for (qsizetype at = 0; at < text.size(); at += Line)
        lines << text.mid(at, Line).toHtmlEscaped();
    // white-space:pre keeps the spaces of a path from being collapsed or wrapped again.
    return QStringLiteral("<p style=\"white-space:pre\">") + lines.join(QStringLiteral("<br>")) + QStringLiteral("</p>");
}

QDateTime toQDateTime(TDateTime value)
{
    const QDateTime epoch(QDate(1899, 12, 30), QTime(0, 0));
    // The value counts days from the epoch with the time as fraction: 1.5 is noon of the day after
    // it; llround takes the nearest millisecond.
    return epoch.addMSecs(qint64(std::llround(value * 86400000.0)));
}

} // namespace

TShellDragData::TShellDragData(QWidget *source) : source_(source)
{
    // The payload is empty; the type alone marks the drag as the program's, the source widget
    // rides in the object.
    setData(ShellDragType, QByteArray());
}

const TShellDragData *TShellDragData::of(const QMimeData *data)
{
    // Null for mime data of any other class, such as drags from other programs.
    return qobject_cast<const TShellDragData *>(data);
}

// ---------------------------------------------------------------------------
// Folder tree model: nodes are read lazily (fetchMore) and only again on request.

class TShellTreeModel : public QAbstractItemModel {
public:
    // Each node owns its children; model indexes carry a raw Node pointer, which dies when
    // reread() clears its parent's list.
    struct Node {
        QString path;
        QString label;
        Node *parent = nullptr;
        std::vector<std::unique_ptr<Node>> children;
        // True once the folder was listed, even when it had no subfolders or could not be read.
        bool populated = false;
        bool isTop = false;
        // Position in the parent's children, or in tops_ for a top; indexes are built from it.
        int row = 0;
    };

    explicit TShellTreeModel(QObject *parent) : QAbstractItemModel(parent)
    {
        // Home becomes a top only when it is a real folder other than "/", so tops_ is home then
        // "/", or "/" alone.
        const QString home = homeFolder();
        if (!home.isEmpty() && home != u"/" && fs::isFolder(home))
            addTop(home, home, ThemeIcon(QStringLiteral("user-home"), QStyle::SP_DirHomeIcon));
        addTop(QStringLiteral("/"), QStringLiteral("/"), ThemeIcon(QStringLiteral("drive-harddisk"), QStyle::SP_DriveHDIcon));
    }

    bool showHidden = false;
    // Only whether it is set matters to the model; the view asks it per path before editing.
    std::function<bool(const QString &)> canEdit;
    std::function<void(const QString &path, const QString &text)> renamed;

    Node *nodeOf(const QModelIndex &index) const
    {
        // An invalid index stands for the invisible root, whose children are the tops.
        return index.isValid() ? static_cast<Node *>(index.internalPointer()) : nullptr;
    }

    QModelIndex indexOf(const Node *node) const
    {
        return node ? createIndex(node->row, 0, const_cast<Node *>(node)) : QModelIndex();
    }

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override
    {
        const auto &list = childrenOf(nodeOf(parent));
        if (column != 0 || row < 0 || row >= int(list.size()))
            return {};
        return createIndex(row, 0, list[size_t(row)].get());
    }

    QModelIndex parent(const QModelIndex &child) const override
    {
        const Node *n = nodeOf(child);
        // Tops have no parent node and get the invalid root index.
        return n ? indexOf(n->parent) : QModelIndex();
    }

    int rowCount(const QModelIndex &parent = {}) const override
    {
        if (parent.column() > 0)
            return 0;
        return int(childrenOf(nodeOf(parent)).size());
    }

    int columnCount(const QModelIndex & = {}) const override { return 1; }

    bool hasChildren(const QModelIndex &parent = {}) const override
    {
        const Node *n = nodeOf(parent);
        if (!n)
            return !tops_.empty();
        // An unread node claims children so the view draws an expander; after reading, only real
        // subfolders keep it.
        return !n->populated || !n->children.empty();
    }

    bool canFetchMore(const QModelIndex &parent) const override
    {
        const Node *n = nodeOf(parent);
        // The view calls fetchMore when it expands a node this returns true for, and that reads
        // the folder once.
        return n && !n->populated;
    }

    void fetchMore(const QModelIndex &parent) override
    {
        if (Node *n = nodeOf(parent))
            populate(n);
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        const Node *n = nodeOf(index);
        if (!n)
            return {};
        switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return n->label;
        case Qt::DecorationRole:
            // A top's row doubles as its index into topIcons_, since both vectors are filled
            // together.
            return n->isTop ? topIcons_[size_t(n->row)] : folderIcon();
        case Qt::ToolTipRole:
            return n->path;
        default:
            return {};
        }
    }

    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        Qt::ItemFlags f = QAbstractItemModel::flags(index);
        // Tops are never editable; other nodes are, as long as canEdit is set.
        if (const Node *n = nodeOf(index); n && !n->isTop && canEdit)
            f |= Qt::ItemIsEditable;
        return index.isValid() ? f | Qt::ItemIsDragEnabled : f;
    }

    QStringList mimeTypes() const override { return {ShellDragType}; }
    QMimeData *mimeData(const QModelIndexList &) const override
    {
        // The selected indexes are ignored: the drag names only the source view, the model's
        // QObject parent.
        return new TShellDragData(qobject_cast<QWidget *>(QObject::parent()));
    }

    bool setData(const QModelIndex &index, const QVariant &value, int role) override
    {
        const Node *n = nodeOf(index);
        if (!n || n->isTop || role != Qt::EditRole || !renamed)
            return false;
        // The label is not changed here; returning true leaves renaming to the callback and the
        // later re-read.
        renamed(n->path, value.toString());
        return true;
    }

    // The node of an existing folder, reading the levels on the way; nullptr when the
    // folder does not exist.
    Node *find(const QString &folder)
    {
        // The deepest top holding the folder wins: "/home/u/docs" goes under the home top rather
        // than under "/".
        Node *top = nullptr;
        for (const auto &t : tops_)
            if (isAtOrBelow(folder, t->path) && (!top || t->path.size() > top->path.size()))
                top = t.get();
        if (!top)
            return nullptr;
        Node *n = top;
        while (n->path != folder) {
            // Each level is read before its children are searched, so find() can read several
            // folders.
            populate(n);
            // Example: n "/home/u", folder "/home/u/docs/a" gives start 8, end 12 and name "docs";
            // under "/" the name starts at 1.
            const qsizetype start = n->path == u"/" ? 1 : n->path.size() + 1;
            const qsizetype end = folder.indexOf(u'/', start);
            const QString name = folder.mid(start, end < 0 ? -1 : end - start);
            Node *next = nullptr;
            for (const auto &c : n->children)
                if (c->label == name) {
                    next = c.get();
                    break;
                }
            if (!next) {
                // A folder that the listing left out (hidden) but that is asked for.
                const QString p = fs::joinPath(n->path, name);
                // An empty name comes from a doubled slash; "." and ".." would add a second node
                // for a folder already shown.
                if (name.isEmpty() || name == u"." || name == u".." || !fs::isFolder(p))
                    return nullptr;
                // The hidden folder is added as the last row, after the listed ones.
                beginInsertRows(indexOf(n), int(n->children.size()), int(n->children.size()));
                next = append(n, p, name);
                endInsertRows();
            }
            n = next;
        }
        return n;
    }

    // The node of folder when it is loaded already; nullptr otherwise.
    Node *findLoaded(const QString &folder) const
    {
        // Tops are tried in order, and the first under which every level is loaded wins; nothing
        // is read here.
        for (const auto &t : tops_) {
            if (!isAtOrBelow(folder, t->path))
                continue;
            const Node *n = t.get();
            while (n && n->path != folder) {
                const Node *next = nullptr;
                for (const auto &c : n->children)
                    if (isAtOrBelow(folder, c->path)) {
                        next = c.get();
                        break;
                    }
                n = next;
            }
            if (n)
                return const_cast<Node *>(n);
        }
        return nullptr;
    }

    void reread(Node *n)
    {
        // An unread node needs nothing: it reads on its next expansion.
        if (!n->populated)
            return;
        if (!n->children.empty()) {
            // Removing the rows destroys every node below, so pointers kept to them are stale
            // afterwards.
            beginRemoveRows(indexOf(n), 0, int(n->children.size()) - 1);
            n->children.clear();
            endRemoveRows();
        }
        n->populated = false;
        populate(n);
    }

private:
    const std::vector<std::unique_ptr<Node>> &childrenOf(const Node *n) const
    {
        return n ? n->children : tops_;
    }

    void addTop(const QString &path, const QString &label, const QIcon &icon)
    {
        auto n = std::make_unique<Node>();
        n->path = path;
        n->label = label;
        n->isTop = true;
        n->row = int(tops_.size());
        tops_.push_back(std::move(n));
        topIcons_.push_back(icon);
    }

    Node *append(Node *parent, const QString &path, const QString &label)
    {
        auto c = std::make_unique<Node>();
        c->path = path;
        c->label = label;
        c->parent = parent;
        c->row = int(parent->children.size());
        parent->children.push_back(std::move(c));
        return parent->children.back().get();
    }

    void populate(Node *n)
    {
        if (n->populated)
            return;
        // Set before listing, so a failing or empty folder is not listed again on every query.
        n->populated = true;
        std::vector<std::pair<QString, QString>> found;
        for (const fs::Entry &e : fs::listFolder(n->path))
            if (e.isFolder && (showHidden || !e.isHidden))
                found.emplace_back(fs::joinPath(n->path, e.name), e.name);
        if (found.empty())
            return;
        beginInsertRows(indexOf(n), 0, int(found.size()) - 1);
        for (auto &[path, name] : found)
            append(n, path, name);
        endInsertRows();
    }

    std::vector<std::unique_ptr<Node>> tops_;
    std::vector<QIcon> topIcons_;
};

// ---------------------------------------------------------------------------
// File list model: the entries of one folder, read at once.

class TShellListModel : public QAbstractTableModel {
public:
    explicit TShellListModel(QObject *parent) : QAbstractTableModel(parent) {}

    struct Item {
        QString name;
        bool isFolder = false;
        bool isHidden = false;
    };
    struct Details {
        std::optional<qint64> size;
        // Invalid when the times could not be read; the date column is then empty.
        QDateTime written;
    };

    QString folder;
    std::vector<Item> items;
    // Header texts for the name, size, type and date columns, in data()'s column order.
    QString captions[4];
    std::function<QString(qint64)> sizeText;
    QLocale locale; // the language of the type and date texts

    void setLocale(const QLocale &value)
    {
        locale = value;
        // Cached type texts are in the old language; dates are formatted anew on each data() call.
        types_.clear();
    }

    // The texts of a file size, type and last write, as the report shows them.
    QString sizeOf(qint64 size) const { return sizeText ? sizeText(size) : locale.formattedDataSize(size); }
    QString dateOf(const QDateTime &written) const { return locale.toString(written, QLocale::ShortFormat); }
    QString typeOf(int row) const { return typeText(items[size_t(row)]); }

    QString pathOf(int row) const { return fs::joinPath(folder, items[size_t(row)].name); }

    void replace(const QString &newFolder, std::vector<Item> newItems)
    {
        beginResetModel();
        folder = newFolder;
        items = std::move(newItems);
        // Cached details and widths are by row, and rows now name other entries.
        details_.clear();
        widestFont_.clear();
        endResetModel();
    }

    // The row of the widest name in font, -1 when there are no items; kept until the
    // items or the font change. Each name's width is estimated from a table of its
    // characters' advances; only the few names whose estimate comes near the largest
    // are laid out as text, so a folder of 100,000 names costs one pass over them.
    int widestRow(const QFont &font) const
    {
        // The font's key identifies it, so a font with other settings finds a new widest row.
        const QString key = font.key();
        if (key == widestFont_)
            return widestRow_;
        widestFont_ = key;
        widestRow_ = -1;
        if (items.empty())
            return widestRow_;
        const QFontMetrics metrics(font);
        // One slot per UTF-16 code unit; -1 marks a width not measured yet, so each character is
        // measured once.
        std::vector<int> advance(size_t(0x10000), -1);
        std::vector<std::pair<int, int>> estimates; // (estimate, row)
        estimates.reserve(items.size());
        for (size_t row = 0; row < items.size(); ++row) {
            int width = 0;
            for (QChar c : items[row].name) {
                int &a = advance[c.unicode()];
                if (a < 0)
                    a = metrics.horizontalAdvance(c);
                width += a;
            }
            estimates.emplace_back(width, int(row));
        }
        // Kerning and shaping move a name's width a little from its estimate: every name
        // within an eighth (and two average characters) of the largest estimate is a
        // candidate, the widest 64 of them are measured.
        constexpr size_t Measured = 64;
        const size_t count = std::min(Measured, estimates.size());
        // Only the first count entries are sorted, in descending order of estimate; the rest stay
        // unordered.
        std::partial_sort(estimates.begin(), estimates.begin() + qsizetype(count), estimates.end(), std::greater<>());
        const int largest = estimates.front().first;
        // Example: largest 800, average character 7: threshold 800 - 100 - 14 = 686; candidates
        // above it are measured exactly.
        const int threshold = largest - largest / 8 - 2 * metrics.averageCharWidth();
        int widest = -1;
        // The sorted order lets the loop stop at the first estimate below the threshold.
        for (size_t i = 0; i < count && estimates[i].first >= threshold; ++i) {
            const int row = estimates[i].second;
            const int width = metrics.horizontalAdvance(items[size_t(row)].name);
            if (width > widest) {
                widest = width;
                widestRow_ = row;
            }
        }
        return widestRow_;
    }

    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : int(items.size());
    }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : 4; }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || index.row() >= int(items.size()))
            return {};
        const Item &it = items[size_t(index.row())];
        // Only the name column carries an icon; the tooltip comes in every column.
        if (role == Qt::DecorationRole && index.column() == 0)
            return it.isFolder ? folderIcon() : fileIcon();
        if (role == Qt::ToolTipRole)
            return wrappedTip(pathOf(index.row()));
        if (role != Qt::DisplayRole)
            return {};
        switch (index.column()) {
        case 0:
            return it.name;
        case 1: {
            // Details are read only when a size or date cell is shown, so a large folder is not
            // stat'ed all at once.
            const Details &d = details(index.row());
            // Folders have no size and show an empty cell.
            if (!d.size)
                return QString();
            return sizeOf(*d.size);
        }
        case 2:
            return typeText(it);
        case 3: {
            const Details &d = details(index.row());
            return d.written.isValid() ? dateOf(d.written) : QString();
        }
        }
        return {};
    }

    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        const Qt::ItemFlags f = QAbstractTableModel::flags(index);
        return index.isValid() ? f | Qt::ItemIsDragEnabled : f;
    }

    QStringList mimeTypes() const override { return {ShellDragType}; }
    QMimeData *mimeData(const QModelIndexList &) const override
    {
        return new TShellDragData(qobject_cast<QWidget *>(QObject::parent()));
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < 4)
            return captions[section];
        return {};
    }

private:
    // Size and last write of a row, read when the report first shows it.
    const Details &details(int row) const
    {
        // Cached by row until replace() clears the cache.
        auto it = details_.find(row);
        if (it == details_.end()) {
            Details d;
            const QString path = pathOf(row);
            // fileSize is asked for files only, so a folder keeps an empty size.
            if (!items[size_t(row)].isFolder)
                d.size = fs::fileSize(path);
            fs::FileTimes times;
            if (fs::readTimes(path, times))
                d.written = toQDateTime(times.written);
            it = details_.insert(row, d);
        }
        return *it;
    }

    // Type by the name alone (no content sniffing), cached per extension.
    QString typeText(const Item &it) const
    {
        const qsizetype dot = it.name.lastIndexOf(u'.');
        // Folders share the key "/", which no extension contains; files use the lowercased
        // extension, "Photo.JPG" gives ".jpg"; a name without a dot, or whose only dot leads as in
        // ".bashrc", gets "".
        const QString key = it.isFolder ? QStringLiteral("/") : dot > 0 ? it.name.mid(dot).toLower() : QString();
        auto cached = types_.constFind(key);
        if (cached != types_.constEnd())
            return *cached;
        QMimeDatabase db;
        // MatchExtension decides from the name only; the file is never opened.
        QString text = commentIn(it.isFolder ? db.mimeTypeForName(QStringLiteral("inode/directory"))
                                             : db.mimeTypeForFile(it.name, QMimeDatabase::MatchExtension),
                                 locale);
        if (!text.isEmpty())
            text[0] = text[0].toUpper(); // a column entry, as "Folder" beside "JPEG image"
        types_.insert(key, text);
        return text;
    }

    mutable QHash<int, Details> details_;
    mutable QHash<QString, QString> types_;
    mutable QString widestFont_; // the key of the font widestRow_ was found for
    mutable int widestRow_ = -1;
};

// ---------------------------------------------------------------------------

TShellTreeView::TShellTreeView(QWidget *parent, const QString &name)
    : QTreeView(parent), model_(new TShellTreeModel(this))
{
    setObjectName(name);
    setModel(model_);
    setHeaderHidden(true);
    setUniformRowHeights(true);
    setRootIsDecorated(true);
    // Editing starts by the edit key or by a click on the already selected node, and edit() asks
    // OnEditing then.
    setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDragEnabled(true);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    // The selection model reports a new current node here; currentChanged() filters out repeats.
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { currentChanged(); });
    connect(this, &QTreeView::clicked, this, [this] { emit OnClick(); });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { emit OnScrollHorz(); });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { emit OnScrollVert(); });
    // Without OnEditing, no node is editable.
    model_->canEdit = [this](const QString &path) { return OnEditing && OnEditing(path); };
    model_->renamed = [this](const QString &path, const QString &text) {
        // The new name used below is t as it stands after OnEdited returns.
        QString t = text;
        if (OnEdited)
            OnEdited(path, t);
        // The edited node goes away with the re-read; do that after the editor closed.
        // A selection in the edited folder moves to its name now.
        const QString parentFolder = normalFolder(path.left(path.lastIndexOf(u'/') + 1));
        QString select = Path();
        // Example: renaming "/a/b" to "c" while "/a/b/x" is shown moves the selection to "/a/c/x";
        // an empty name or one with a slash keeps the old path.
        if (isAtOrBelow(select, path) && !t.isEmpty() && !t.contains(u'/'))
            select = fs::joinPath(parentFolder, t) + select.mid(path.size());
        // Values are captured by copy: by the time the timer fires, the edited node may be gone.
        QTimer::singleShot(0, this, [this, parentFolder, select] { rereadNode(parentFolder, select); });
    };
}

TShellTreeView::~TShellTreeView() = default;

QString TShellTreeView::Path() const
{
    const auto *n = model_->nodeOf(currentIndex());
    return n ? n->path : QString();
}

bool TShellTreeView::setPath(const QString &path)
{
    // A relative path or one that is not a folder fails before the model is touched.
    const QString folder = normalFolder(path);
    if (folder.isEmpty() || !fs::isFolder(folder))
        return false;
    auto *n = model_->find(folder);
    if (!n)
        return false;
    // find() read every level; expanding the ancestors makes the node visible.
    for (auto *p = n->parent; p; p = p->parent)
        expand(model_->indexOf(p));
    const QModelIndex idx = model_->indexOf(n);
    // The new current node reaches currentChanged() through the selection model, which reloads the
    // linked list.
    setCurrentIndex(idx);
    scrollTo(idx);
    return true;
}

void TShellTreeView::setShellListView(TShellListView *list)
{
    // Unlinking the old list first keeps it from calling this tree after the switch.
    if (list_)
        list_->setLinkedTree(nullptr);
    list_ = list;
    if (list_) {
        list_->setLinkedTree(this);
        const QString p = Path();
        // The list is reloaded only when it shows another folder.
        if (!p.isEmpty() && list_->Root() != p)
            list_->setRoot(p);
    }
}

void TShellTreeView::setShowHidden(bool show)
{
    if (show == showHidden_)
        return;
    showHidden_ = show;
    // Takes effect as folders are read later; loaded nodes keep their children until re-read.
    model_->showHidden = show;
}

void TShellTreeView::RefreshNode(const QString &folder)
{
    // The current folder is kept where it still exists.
    rereadNode(folder, Path());
}

void TShellTreeView::rereadNode(const QString &folder, const QString &select)
{
    auto *n = model_->findLoaded(normalFolder(folder));
    if (!n)
        return;
    // Removing rows may move the current node; quiet_ keeps the list from reloading to a passing
    // folder.
    quiet_ = true;
    model_->reread(n);
    quiet_ = false;
    // Back to the folder shown before, or to the re-read node when it went away.
    if (!select.isEmpty() && isAtOrBelow(select, n->path) && !setPath(select))
        setCurrentIndex(model_->indexOf(n));
    // Called once afterwards; the lastPath_ check makes it report only a real change.
    currentChanged();
}

QString TShellTreeView::TopNodePath() const
{
    const auto *n = model_->nodeOf(currentIndex());
    // Walks up to the top that holds the current node.
    while (n && n->parent)
        n = n->parent;
    return n ? n->path : QString();
}

void TShellTreeView::CollapseAll()
{
    collapseAll();
}

void TShellTreeView::EditSelected()
{
    // QAbstractItemView::edit(index) goes through the edit() below with all triggers, so OnEditing
    // is asked.
    if (currentIndex().isValid())
        QTreeView::edit(currentIndex());
}

bool TShellTreeView::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    const auto *n = model_->nodeOf(index);
    // Only user triggers are checked: the node must not be a top, and OnEditing must allow its
    // path.
    if (trigger != QAbstractItemView::NoEditTriggers && trigger != QAbstractItemView::CurrentChanged) {
        if (!n || n->isTop || !OnEditing || !OnEditing(n->path))
            return false;
    }
    return QTreeView::edit(index, trigger, event);
}

QString TShellTreeView::NodeAt(const QPoint &pos) const
{
    // pos is in this widget's coordinates; indexAt wants the viewport's.
    const auto *n = model_->nodeOf(indexAt(viewport()->mapFrom(this, pos)));
    return n ? n->path : QString();
}

void TShellTreeView::ExpandNode(const QString &folder)
{
    // Only loaded nodes expand; nothing is read to reach the folder.
    if (auto *n = model_->findLoaded(normalFolder(folder)))
        expand(model_->indexOf(n));
}

void TShellTreeView::mousePressEvent(QMouseEvent *event)
{
    // Runs first, so OnMouseDown sees the node just pressed as current.
    QTreeView::mousePressEvent(event); // selects the node pressed on
    if (OnMouseDown)
        OnMouseDown(viewport()->mapTo(this, event->position().toPoint()));
}

void TShellTreeView::dragOver(QDropEvent *event)
{
    // Shared by enter, move and drop: a drag is taken, as a copy, only when it is the program's
    // and OnDragOver approves the point.
    const TShellDragData *data = TShellDragData::of(event->mimeData());
    const QPoint pos = viewport()->mapTo(this, event->position().toPoint());
    if (data && OnDragOver && OnDragOver(data->Source(), pos)) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
    // The node under the cursor is highlighted; the selected folder stays.
    const QModelIndex over = indexAt(event->position().toPoint());
    // Only the selection shows the target; the current index stays, so Path() and the list do not
    // follow the cursor.
    selectionModel()->select(over.isValid() ? over : currentIndex(), QItemSelectionModel::ClearAndSelect);
}

void TShellTreeView::dragEnterEvent(QDragEnterEvent *event)
{
    dragOver(event);
}

void TShellTreeView::dragMoveEvent(QDragMoveEvent *event)
{
    dragOver(event);
}

void TShellTreeView::dragLeaveEvent(QDragLeaveEvent *)
{
    // Gives the highlight back to the current folder.
    selectionModel()->select(currentIndex(), QItemSelectionModel::ClearAndSelect);
}

void TShellTreeView::dropEvent(QDropEvent *event)
{
    // The drop is checked again at its own point; the highlight returns to the current folder.
    dragOver(event);
    selectionModel()->select(currentIndex(), QItemSelectionModel::ClearAndSelect);
    if (!event->isAccepted())
        return;
    // Reported after the drag has ended: its handler may show a pop-up.
    QPointer<QWidget> source = TShellDragData::of(event->mimeData())->Source();
    const QPoint pos = viewport()->mapTo(this, event->position().toPoint());
    QTimer::singleShot(0, this, [this, source, pos] {
        if (OnDragDrop)
            OnDragDrop(source, pos);
    });
}

void TShellTreeView::listOpenedFolder(const QString &path)
{
    // setPath updates the tree without a second reload, since the list already shows that folder.
    setPath(path);
}

void TShellTreeView::currentChanged()
{
    if (quiet_)
        return;
    const QString p = Path();
    // A repeated path is ignored, so selection changes that keep the folder stay silent.
    if (p == lastPath_)
        return;
    lastPath_ = p;
    // The tree's handlers see the new folder first, then the list's handlers that its
    // selection went away.
    const bool lostSelection = list_ && !p.isEmpty() && list_->Root() != p && list_->reload(p, false);
    emit OnChange();
    if (lostSelection)
        emit list_->OnChange();
}

// ---------------------------------------------------------------------------

namespace {

// With uniform item sizes a list view asks the size of its last item only and gives
// every item that size. This delegate answers with the size of the widest name (found
// once per folder read), at most the list's width: a name is cut only where the list has
// no room for it, and a large folder stays fast.
class TListItemDelegate : public QStyledItemDelegate {
public:
    TListItemDelegate(const TShellListModel *model, QObject *parent) : QStyledItemDelegate(parent), model_(model) {}

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        // Wrapped names (the icon style) keep the last item's size.
        if (index.row() != int(model_->items.size()) - 1 || (option.features & QStyleOptionViewItem::WrapText))
            return size;
        const int widest = model_->widestRow(option.font);
        if (widest >= 0 && widest != index.row())
            size = size.expandedTo(QStyledItemDelegate::sizeHint(option, model_->index(widest, 0)));
        if (const auto *view = qobject_cast<const QListView *>(option.widget)) {
            // Example: a 300-pixel viewport with spacing 2 leaves 296 pixels per item.
            const int room = view->viewport()->width() - 2 * view->spacing();
            if (room > 0)
                size.setWidth(std::min(size.width(), room));
        }
        return size;
    }

private:
    const TShellListModel *model_;
};

} // namespace

TShellListView::TShellListView(QWidget *parent, const QString &name)
    : QWidget(parent), model_(new TShellListModel(this)), selection_(new QItemSelectionModel(model_, this)),
      listView_(new QListView(this)), reportView_(new QTreeView(this)), stack_(new QStackedLayout(this))
{
    setObjectName(name);
    stack_->setContentsMargins(0, 0, 0, 0);
    // Both views share the model and selection_, so switching styles keeps the selection.
    for (QAbstractItemView *v : {static_cast<QAbstractItemView *>(listView_), static_cast<QAbstractItemView *>(reportView_)}) {
        v->setModel(model_);
        QItemSelectionModel *own = v->selectionModel();
        v->setSelectionModel(selection_);
        // setModel made a selection model that setSelectionModel does not delete; it would
        // otherwise linger.
        delete own;
        v->setSelectionMode(QAbstractItemView::ExtendedSelection);
        // Items cannot be edited in place in either view.
        v->setEditTriggers(QAbstractItemView::NoEditTriggers);
        v->setDragEnabled(true);
        v->viewport()->setAcceptDrops(true);
        connect(v, &QAbstractItemView::clicked, this, [this] { emit OnClick(); });
        connect(v, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &i) { activated(i.row()); });
        hookScrollBars(v);
        // viewportEvent() sees these viewports' events before the views do.
        v->viewport()->installEventFilter(this);
        // Tracking makes MouseMove arrive without a pressed button, for OnMouseMove.
        v->viewport()->setMouseTracking(true);
        stack_->addWidget(v);
    }
    // With the delegate below, one size hint lays out the whole list.
    listView_->setUniformItemSizes(true);
    listView_->setItemDelegate(new TListItemDelegate(model_, listView_));
    listView_->setMovement(QListView::Static);
    listView_->setResizeMode(QListView::Adjust);
    listView_->setSelectionRectVisible(true);
    reportView_->setRootIsDecorated(false);
    reportView_->setUniformRowHeights(true);
    reportView_->setItemsExpandable(false);
    reportView_->setSelectionBehavior(QAbstractItemView::SelectRows);
    reportView_->setAllColumnsShowFocus(true);
    connect(selection_, &QItemSelectionModel::selectionChanged, this, [this] {
        // quiet_ hides selection changes made by reload(), which reports them itself.
        if (!quiet_)
            emit OnChange();
    });
    // The user may size the name, size and type columns; they then keep their widths in
    // this folder.
    connect(reportView_->header(), &QHeaderView::sectionResized, this, [this](int section) {
        // fittingColumns_ tells the program's own resizes from the user's; the date column is
        // never tracked.
        if (fittingColumns_)
            return;
        if (section == 0)
            userSizedNameColumn_ = true;
        else if (section < 3)
            userSizedDetailColumns_ = true;
    });
    setViewStyle(vsList);
}

TShellListView::~TShellListView() = default;

void TShellListView::hookScrollBars(QAbstractItemView *view)
{
    connect(view->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { emit OnScrollHorz(); });
    connect(view->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { emit OnScrollVert(); });
}

QString TShellListView::Root() const
{
    return model_->folder;
}

void TShellListView::setRoot(const QString &folder)
{
    // A relative folder becomes "", which shows an empty list.
    reload(normalFolder(folder));
}

void TShellListView::Refresh()
{
    // Same folder, so widths the user set for the columns stay.
    reload(model_->folder);
}

bool TShellListView::reload(const QString &folder, bool notify)
{
    const bool hadSelection = selection_->hasSelection();
    std::vector<TShellListModel::Item> folders, files;
    if (!folder.isEmpty()) {
        for (fs::Entry &e : fs::listFolder(folder)) {
            // objectTypes_ decides which kinds are listed; hidden entries need otHidden in
            // addition.
            if (!(objectTypes_ & (e.isFolder ? otFolders : otNonFolders)))
                continue;
            if (e.isHidden && !(objectTypes_ & otHidden))
                continue;
            bool canAdd = true;
            if (OnAddFolder)
                OnAddFolder(TShellFolder{fs::joinPath(folder, e.name), e.name, e.isFolder, e.isHidden}, canAdd);
            if (canAdd)
                (e.isFolder ? folders : files).push_back({std::move(e.name), e.isFolder, e.isHidden});
        }
    }
    // Folders come first, then files, each in listing order.
    folders.insert(folders.end(), std::make_move_iterator(files.begin()), std::make_move_iterator(files.end()));
    // Column widths the user set hold only for the folder they were set in.
    if (folder != model_->folder)
        userSizedNameColumn_ = userSizedDetailColumns_ = false;
    // replace() and clear() change the selection; quiet_ keeps selection_'s handler from emitting
    // OnChange for that.
    quiet_ = true;
    model_->replace(folder, std::move(folders));
    selection_->clear();
    quiet_ = false;
    fitColumns();
    if (OnItemsChanged)
        OnItemsChanged();
    if (hadSelection && notify)
        emit OnChange();
    // Lets the tree emit OnChange for a lost selection after its own.
    return hadSelection;
}

void TShellListView::setObjectTypes(unsigned types)
{
    // Takes effect at the next reload.
    objectTypes_ = types;
}

int TShellListView::Count() const
{
    return int(model_->items.size());
}

TShellFolder TShellListView::Folders(int index) const
{
    if (index < 0 || index >= Count())
        return {};
    const auto &it = model_->items[size_t(index)];
    return TShellFolder{model_->pathOf(index), it.name, it.isFolder, it.isHidden};
}

// Smallest row among ranges starting at the name column, -1 with nothing selected.
int TShellListView::ItemIndex() const
{
    int first = -1;
    for (const QItemSelectionRange &r : selection_->selection())
        if (r.left() == 0 && (first < 0 || r.top() < first))
            first = r.top();
    return first;
}

void TShellListView::setItemIndex(int index)
{
    if (index < 0 || index >= Count()) {
        selection_->clearSelection();
        return;
    }
    const QModelIndex i = model_->index(index, 0);
    // Selects exactly that row, whole, and makes it current.
    selection_->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

std::vector<int> TShellListView::SelectedRows() const
{
    // Marks merge overlapping ranges: rows 5-7 and 2-3 give [2, 3, 5, 6, 7], ascending and without
    // repeats.
    std::vector<bool> marked(size_t(Count()), false);
    for (const QItemSelectionRange &r : selection_->selection())
        if (r.left() == 0)
            for (int row = r.top(); row <= r.bottom(); ++row)
                marked[size_t(row)] = true;
    std::vector<int> rows;
    for (int row = 0; row < Count(); ++row)
        if (marked[size_t(row)])
            rows.push_back(row);
    return rows;
}

int TShellListView::SelCount() const
{
    return int(SelectedRows().size());
}

bool TShellListView::isSelected(int index) const
{
    return index >= 0 && index < Count() && selection_->isSelected(model_->index(index, 0));
}

void TShellListView::setSelected(int index, bool selected)
{
    if (index < 0 || index >= Count())
        return;
    selection_->select(model_->index(index, 0), (selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect) |
                                                   QItemSelectionModel::Rows);
}

void TShellListView::SelectRows(const std::vector<int> &rows)
{
    QItemSelection chosen;
    // Rows are selected across all columns, as a click in the report selects them.
    const int last = model_->columnCount() - 1;
    for (int row : rows)
        if (row >= 0 && row < Count())
            chosen.select(model_->index(row, 0), model_->index(row, last));
    // Rows out of range are skipped; an empty list clears the selection.
    selection_->select(chosen, QItemSelectionModel::ClearAndSelect);
}

void TShellListView::SelectAll()
{
    if (Count() == 0)
        return;
    selection_->select(QItemSelection(model_->index(0, 0), model_->index(Count() - 1, model_->columnCount() - 1)),
                       QItemSelectionModel::Select);
}

void TShellListView::ClearSelection()
{
    selection_->clearSelection();
}

void TShellListView::setViewStyle(TViewStyle style)
{
    style_ = style;
    if (style == vsReport) {
        stack_->setCurrentWidget(reportView_);
        fitColumns();
        return;
    }
    // Icon sizes come from the application's style: large for icons, small otherwise.
    const int small = QApplication::style()->pixelMetric(QStyle::PM_SmallIconSize);
    const int large = QApplication::style()->pixelMetric(QStyle::PM_LargeIconSize);
    listView_->setViewMode(style == vsIcon ? QListView::IconMode : QListView::ListMode);
    listView_->setIconSize(QSize(style == vsIcon ? large : small, style == vsIcon ? large : small));
    // The list style fills columns from top to bottom; the other non-report styles fill rows.
    listView_->setFlow(style == vsList ? QListView::TopToBottom : QListView::LeftToRight);
    listView_->setWrapping(true);
    listView_->setMovement(QListView::Static);
    listView_->setResizeMode(QListView::Adjust);
    // Word wrap sets the WrapText feature, which makes the delegate keep each item's own height.
    listView_->setWordWrap(style == vsIcon);
    // A static list view drags nothing by itself; its items are dragged all the same.
    listView_->setDragEnabled(true);
    listView_->viewport()->setAcceptDrops(true);
    stack_->setCurrentWidget(listView_);
}

void TShellListView::setColumnCaption(int column, const QString &caption)
{
    if (column < 0 || column >= 4)
        return;
    model_->captions[column] = caption;
    // The header learns its caption changed and repaints it.
    emit model_->headerDataChanged(Qt::Horizontal, column, column);
}

void TShellListView::setSizeText(std::function<QString(qint64)> text)
{
    model_->sizeText = std::move(text);
    // Only the size column changes its text.
    if (Count() > 0)
        emit model_->dataChanged(model_->index(0, 1), model_->index(Count() - 1, 1), {Qt::DisplayRole});
    fitColumns();
}

void TShellListView::setTextLocale(const QLocale &locale)
{
    model_->setLocale(locale);
    if (Count() > 0)
        emit model_->dataChanged(model_->index(0, 2), model_->index(Count() - 1, 3), {Qt::DisplayRole});
    fitColumns();
}

void TShellListView::fitColumns()
{
    if (style_ != vsReport)
        return;
    QHeaderView *header = reportView_->header();
    const QFontMetrics metrics(reportView_->font());
    // Focus-frame margin plus one on each side and 8 pixels: margin 2 gives 14.
    const int margins = 2 * (reportView_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, reportView_) + 1) + 8;
    const auto widest = [&](int column, const QStringList &texts) {
        // A column is never narrower than its caption needs.
        int width = header->sectionSizeHint(column);
        for (const QString &text : texts)
            width = std::max(width, metrics.horizontalAdvance(text) + margins);
        return width;
    };
    QStringList sizes;
    for (qint64 unit : {qint64(1), qint64(1) << 10, qint64(1) << 20, qint64(1) << 30})
        sizes << model_->sizeOf(unit == 1 ? 999 : qint64(1023.99 * double(unit)));
    // The types of the first rows stand for the folder's (a large folder stays fast).
    QStringList types;
    // At most the first 1000 rows are sampled, so a large folder is not typed in full.
    for (int row = 0; row < std::min(Count(), 1000); ++row)
        types << model_->typeOf(row);
    types.removeDuplicates();
    // A short-format sample with two-digit day, month, hour and minute; the date column itself is
    // not resized, its width only reserves room beside the name.
    dateColumnWidth_ = widest(3, {model_->dateOf(QDateTime(QDate(2000, 12, 28), QTime(23, 58)))});
    // Columns the user sized in this folder keep their widths.
    if (!userSizedDetailColumns_) {
        fittingColumns_ = true;
        header->resizeSection(1, widest(1, sizes));
        header->resizeSection(2, widest(2, types));
        fittingColumns_ = false;
    }
    fitNameColumn();
}

void TShellListView::fitNameColumn()
{
    if (style_ != vsReport || userSizedNameColumn_)
        return;
    QHeaderView *header = reportView_->header();
    int width = header->sectionSizeHint(0);
    const int widest = model_->widestRow(reportView_->font());
    if (widest >= 0)
        width = std::max(width, reportView_->sizeHintForIndex(model_->index(widest, 0)).width());
    // The size, type and date columns stay in view beside it; where the list is too
    // narrow even for them, the name keeps a quarter of the room.
    const int room = reportView_->viewport()->width();
    if (room > 0) {
        const int others = header->sectionSize(1) + header->sectionSize(2) + dateColumnWidth_;
        // Example: room 800, others 300, name 600 gives 500; room 400, others 380 gives max(20,
        // 100) = 100.
        width = std::min(width, std::max(room - others, std::min(room / 4, width)));
    }
    fittingColumns_ = true;
    header->resizeSection(0, width);
    fittingColumns_ = false;
}

QAbstractItemView *TShellListView::currentView() const
{
    return qobject_cast<QAbstractItemView *>(stack_->currentWidget());
}

int TShellListView::ItemAt(const QPoint &pos) const
{
    const QAbstractItemView *view = currentView();
    // pos is in this widget's coordinates; -1 where no item lies.
    const QModelIndex index = view->indexAt(view->viewport()->mapFrom(this, pos));
    return index.isValid() ? index.row() : -1;
}

void TShellListView::setBrushBitmap(const QPixmap &bitmap)
{
    // Called from every paint (OnCustomDraw): only a new bitmap changes the palette.
    if (bitmap.cacheKey() == brush_.cacheKey())
        return;
    brush_ = bitmap;
    for (QAbstractItemView *v : {static_cast<QAbstractItemView *>(listView_), static_cast<QAbstractItemView *>(reportView_)}) {
        QPalette palette = v->palette();
        // A null bitmap brings back the application's base brush for that view.
        palette.setBrush(QPalette::Base, bitmap.isNull() ? QApplication::palette(v).base() : QBrush(bitmap));
        v->setPalette(palette);
    }
}

void TShellListView::setFontColor(const QColor &color)
{
    for (QAbstractItemView *v : {static_cast<QAbstractItemView *>(listView_), static_cast<QAbstractItemView *>(reportView_)}) {
        QPalette palette = v->palette();
        palette.setColor(QPalette::Text, color);
        v->setPalette(palette);
    }
}

QColor TShellListView::FontColor() const
{
    // Both views hold the same color, so the list view's answers for both.
    return listView_->palette().color(QPalette::Text);
}

void TShellListView::Repaint()
{
    // A scroll bar may move while the items are laid out in a paint; no paint in a paint.
    QWidget *viewport = currentView()->viewport();
    // Inside a paint, repaint() would paint again within it; update() schedules a paint instead.
    if (viewport->testAttribute(Qt::WA_WState_InPaintEvent))
        viewport->update();
    else
        viewport->repaint();
}

bool TShellListView::eventFilter(QObject *watched, QEvent *event)
{
    for (QAbstractItemView *v : {static_cast<QAbstractItemView *>(listView_), static_cast<QAbstractItemView *>(reportView_)})
        if (watched == v->viewport() && viewportEvent(v, event))
            return true;
    return QWidget::eventFilter(watched, event);
}

bool TShellListView::viewportEvent(QAbstractItemView *view, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Resize:
        // Other events pass on to the view; returning false lets it handle them too.
        if (view == reportView_)
            fitNameColumn(); // the room of the name column follows the list's width
        return false;
    case QEvent::Paint:
        // The handler runs before the view paints, and the paint goes on.
        if (OnCustomDraw)
            OnCustomDraw();
        return false;
    case QEvent::MouseButtonPress:
        if (OnMouseDown)
            OnMouseDown(view->viewport()->mapTo(this, static_cast<QMouseEvent *>(event)->position().toPoint()));
        return false;
    case QEvent::MouseMove: {
        const auto *move = static_cast<QMouseEvent *>(event);
        // An empty spot gives row -1; the position is global.
        emit OnMouseMove(view->indexAt(move->position().toPoint()).row(), move->globalPosition().toPoint());
        return false;
    }
    case QEvent::Leave:
        // Leaving the viewport reports no row.
        emit OnMouseMove(-1, QCursor::pos());
        return false;
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        const TShellDragData *data = TShellDragData::of(drop->mimeData());
        const QPoint pos = view->viewport()->mapTo(this, drop->position().toPoint());
        // Returning true keeps the views' own drop handling out, so they never move or insert
        // items.
        if (!data || !OnDragOver || !OnDragOver(data->Source(), pos)) {
            drop->ignore();
            return true;
        }
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        if (event->type() == QEvent::Drop) {
            // Reported after the drag has ended: its handler may show a pop-up.
            QTimer::singleShot(0, this, [this, source = QPointer<QWidget>(data->Source()), pos] {
                if (OnDragDrop)
                    OnDragDrop(source, pos);
            });
        }
        return true;
    }
    // Consumed, so the view's own leave handling never runs.
    case QEvent::DragLeave:
        return true;
    default:
        return false;
    }
}

void TShellListView::activated(int row)
{
    if (row < 0 || row >= Count())
        return;
    const QString path = model_->pathOf(row);
    if (model_->items[size_t(row)].isFolder) {
        // The list opens the folder; the tree then finds it shown already and does not reload it.
        setRoot(path);
        if (tree_)
            tree_->listOpenedFolder(path);
    } else {
        // A file is handed to ShellOpen together with its folder.
        ShellOpen(path, QString(), fs::folderOf(path), 1);
    }
    // Emitted for files and folders alike, after the action.
    emit OnDblClick();
}
