/*
 * Keeps a grid of strings column by column, with TStringGrid as the table view over
 * TStringGridModel. Grid rows count the fixed rows too: the model hides the first fixedRows stored
 * rows and shifts every other row up by that many. Only stored row 0 becomes the header captions.
 * Setters take grid coordinates and tell the view about the cell they changed. Resizes are wrapped
 * in beginBulk/endBulk.
 */
#include "platform/toolkit/StringGrid.h"

#include <QHeaderView>

int TStringGridModel::rowCount(const QModelIndex &parent) const
{
    // Fixed rows are not model rows: 5 rows with 1 fixed row give 4. qMax keeps the count at 0
    // when fixedRows exceeds rows.
    return parent.isValid() ? 0 : qMax(0, rows - fixedRows);
}

int TStringGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(columns.size());
}

QVariant TStringGridModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    // Model row 0 reads stored row fixedRows.
    return columns[size_t(index.column())][size_t(index.row() + fixedRows)];
}

QVariant TStringGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal) {
        // Only stored row 0 gives captions, even when more rows are fixed.
        if (fixedRows > 0 && rows > 0 && section < int(columns.size()))
            return columns[size_t(section)][0];
        return {};
    }
    // Row labels count grid rows: with one fixed row, model row 0 is labelled 1.
    return section + fixedRows;
}

void TStringGridModel::cellChanged(int col, int row)
{
    // A fixed-row cell shows as a caption, so the header is notified instead of a data cell.
    if (row < fixedRows) {
        emit headerDataChanged(Qt::Horizontal, col, col);
    } else {
        const QModelIndex i = index(row - fixedRows, col);
        emit dataChanged(i, i);
    }
}

TStringGrid::TStringGrid(QWidget *parent, const QString &name, int colCount, int rowCount, int fixedRows)
    : QTableView(parent), model_(new TStringGridModel(this))
{
    setObjectName(name);
    model_->fixedRows = fixedRows;
    // Every column vector must hold `rows` strings, which setRowCount below ensures.
    model_->columns.resize(size_t(qMax(1, colCount)));
    setRowCount(rowCount);
    setModel(model_);
    horizontalHeader()->setVisible(fixedRows > 0);
    verticalHeader()->setVisible(false);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false); // Tab leaves the grid, as from any other control
    setWordWrap(false);
}

QString TStringGrid::Cells(int col, int row) const
{
    if (col < 0 || col >= ColCount() || row < 0 || row >= RowCount())
        return {};
    return model_->columns[size_t(col)][size_t(row)];
}

void TStringGrid::setCells(int col, int row, const QString &text)
{
    if (col < 0 || col >= ColCount() || row < 0 || row >= RowCount())
        return;
    model_->columns[size_t(col)][size_t(row)] = text;
    model_->cellChanged(col, row);
}

void TStringGrid::setRowCount(int rows)
{
    rows = qMax(0, rows);
    model_->beginBulk();
    for (auto &c : model_->columns)
        c.resize(size_t(rows));
    model_->rows = rows;
    model_->endBulk();
}

void TStringGrid::setColCount(int cols)
{
    model_->beginBulk();
    // New columns get the current row count, so every column keeps the same length.
    model_->columns.resize(size_t(qMax(1, cols)));
    for (auto &c : model_->columns)
        c.resize(size_t(model_->rows));
    model_->endBulk();
}

void TStringGrid::setColumn(int col, int firstRow, const QStringList &texts)
{
    if (col < 0 || col >= ColCount() || firstRow < 0)
        return;
    model_->beginBulk();
    const int needed = firstRow + int(texts.size());
    // The grid only grows here: firstRow 3 with 4 texts in a 5-row grid makes 7 rows.
    if (needed > model_->rows) {
        for (auto &c : model_->columns)
            c.resize(size_t(needed));
        model_->rows = needed;
    }
    auto &column = model_->columns[size_t(col)];
    for (int i = 0; i < int(texts.size()); ++i)
        column[size_t(firstRow + i)] = texts[i];
    model_->endBulk();
}

int TStringGrid::Row() const
{
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.row() + model_->fixedRows : -1;
}

int TStringGrid::DefaultColWidth() const
{
    return horizontalHeader()->defaultSectionSize();
}

void TStringGrid::setDefaultColWidth(int width)
{
    horizontalHeader()->setDefaultSectionSize(width);
    // Columns that already exist take the new width as well.
    for (int col = 0; col < ColCount(); ++col)
        setColumnWidth(col, width);
}
