/*
 * Keeps every setting in one table that ties a value name in the store to the global holding it,
 * its kind and its default. ReadSettings walks that table in order, reads each value under
 * SettingsKey with a guarded read and assigns it to its global through a variant of pointers. The
 * writers collect (global, value) pairs, find each pair's entry by the global's address and write
 * it by kind. A global handed to a writer must appear in the table, which is built once on first
 * use. Two helpers split the stored extension and filter texts into their fixed arrays.
 */
#include "shell/Haupt_Einstellungen.h"

#include "localisation/fktSprache.h"
#include "operations/fktAllgemein.h"
#include "platform/Environment.h"
#include "platform/fs/FileSystem.h"
#include "platform/registry/TRegistry.h"
#include "shell/Haupt_Globals.h"

#include <stdexcept>
#include <type_traits>
#include <variant>
#include <vector>

// Both ReadSettings and StoreValues open this key with creation allowed.
const QString SettingsKey = QStringLiteral("\\Software\\Wexmoor\\CorvexPro\\V1.50");

namespace {

// Byte and Truth both hold a std::uint8_t global; only reading and writing tell them apart.
enum class SettingKind { String, Integer, Byte, Truth };
using SettingGlobal = std::variant<QString *, int *, std::uint8_t *>;
using SettingValue = std::variant<QString, int>;

// One setting: its value name in the store, the global holding it, its kind and
// default. A string with a reading rule keeps its value on a read error and is then
// completed by the rule; any other string becomes empty on a read error.
struct SettingEntry {
    QLatin1String Name;
    SettingKind Kind;
    // The pointer's type must match Kind: QString for String, int for Integer, std::uint8_t for
    // Byte and Truth.
    SettingGlobal Global;
    // Also holds the 0 or 1 of a Truth setting; strings ignore it.
    int Default = 0;
    QString (*Rule)(const QString &) = nullptr;
    // When set, it replaces Default on a failed read, so the value is worked out only when needed.
    int (*DefaultOf)() = nullptr; // a default found at the time of reading
};

SettingEntry String(const char *Name, QString &Global, QString (*Rule)(const QString &) = nullptr)
{
    return {QLatin1String(Name), SettingKind::String, &Global, 0, Rule};
}

SettingEntry Integer(const char *Name, int &Global, int Default)
{
    return {QLatin1String(Name), SettingKind::Integer, &Global, Default};
}

// An integer whose default is found when it is read.
SettingEntry Integer(const char *Name, int &Global, int (*DefaultOf)())
{
    return {QLatin1String(Name), SettingKind::Integer, &Global, 0, nullptr, DefaultOf};
}

// Keeps the low 8 bits of the stored number.
SettingEntry Byte(const char *Name, std::uint8_t &Global, std::uint8_t Default)
{
    return {QLatin1String(Name), SettingKind::Byte, &Global, Default};
}

// Stored as 0 or 1, read as true when not 0.
SettingEntry Truth(const char *Name, std::uint8_t &Global, bool Default)
{
    return {QLatin1String(Name), SettingKind::Truth, &Global, Default ? 1 : 0};
}

QString WorkingFolder(const QString &Stored)
{
    return Stored.isEmpty() ? ProgramDataFolder() : AddTrailingBackslash(Stored);
}

QString StartFolder(const QString &Stored)
{
    return Stored.isEmpty() ? HomeFolder() : AddTrailingBackslash(Stored);
}

QString UndoLogName(const QString &Stored)
{
    return Stored.isEmpty() ? QStringLiteral("Protokoll.txt") : Stored;
}

// Every setting, in the order in which they are read.
const std::vector<SettingEntry> &Settings()
{
    // Holds the addresses of the globals, so a setting is found by pointer equality in EntryOf; a
    // new setting must also be added to whichever writer lists should store it.
    static const std::vector<SettingEntry> table = {
        String("Arbeitsverzeichnis", Arbeitsverzeichnis, WorkingFolder),
        String("StartverzeichnisLinks", StartverzeichnisLinks, StartFolder),
        String("StartverzeichnisRechts", StartverzeichnisRechts, StartFolder),
        String("Protokolldatei", Protokolldatei, UndoLogName),
        String("Dateiendungen", Dateiendungen),
        String("FilterEinst", FilterEinst),
        Integer("Sprache", Sprache, LocaleLanguageOffset), // none stored: the locale's language
        Truth("Sprachwahl", Sprachwahl, true),
        Byte("Datum", Datum, 0),
        Byte("Zeit", Zeit, 0),
        Integer("Startwert", Startwert, 0),
        Truth("Kontextmenu", Kontextmenu, false),
        Byte("TortenFarbe", TortenFarbe, 2),
        Integer("ThumbsBreite", ThumbsBreite, 100),
        Integer("ThumbsHoehe", ThumbsHoehe, 100),
        Truth("ThumbLinks", ThumbLinks, false),
        Truth("ThumbRechts", ThumbRechts, false),
        Integer("ThumbHintGroesse", ThumbHintGroesse, 100),
        Byte("ThumbTransparenz", ThumbTransparenz, 255),
        Truth("VerstecktAnzeigen", VerstecktAnzeigen, false),
        Truth("BildschirmSpeichern", BildschirmSpeichern, false),
        Integer("Explorer01aLinks", Explorer01aLinks, 150),
        Integer("Explorer02aLinks", Explorer02aLinks, 150),
        Truth("SLVBackground01", SLVBackground01, true),
        Truth("SLVBackground02", SLVBackground02, true),
        Byte("SLVTextur01", SLVTextur01, 1),
        Byte("SLVTextur02", SLVTextur02, 1),
        String("SLVTexturPfad01", SLVTexturPfad01),
        String("SLVTexturPfad02", SLVTexturPfad02),
        Integer("SLVFontColor01", SLVFontColor01, 0),
        Integer("SLVFontColor02", SLVFontColor02, 0),
    };
    return table;
}

const SettingEntry &EntryOf(const SettingGlobal &Global)
{
    for (const SettingEntry &entry : Settings())
        if (entry.Global == Global)
            return entry;
    // Reached only for a global absent from the table.
    throw std::logic_error("not a setting");
}

// The stored value, or the setting's default when it is missing or of another type.
SettingValue ReadValue(const TRegistry &Reg, const SettingEntry &Entry)
{
    if (Entry.Kind == SettingKind::String) {
        QString text;
        try {
            // ReadString throwing is the only sign of a missing or wrongly typed value.
            text = Reg.ReadString(Entry.Name);
        } catch (...) {
            // The global keeps what it held before reading, and the rule then completes it; an
            // empty global becomes, say, ProgramDataFolder() for Arbeitsverzeichnis.
            if (Entry.Rule)
                text = *std::get<QString *>(Entry.Global);
        }
        // A value that was read also goes through the rule: a stored "/data" for a start folder
        // comes back with a trailing separator, and an empty one becomes HomeFolder().
        return Entry.Rule ? Entry.Rule(text) : text;
    }
    try {
        // A Truth is read as a bool and turned into 0 or 1, so both branches give an int.
        return Entry.Kind == SettingKind::Truth ? int(Reg.ReadBool(Entry.Name)) : Reg.ReadInteger(Entry.Name);
    } catch (...) {
        return Entry.DefaultOf ? Entry.DefaultOf() : Entry.Default;
    }
}

void Assign(const SettingGlobal &Global, const SettingValue &Value)
{
    std::visit(
        [&Value](auto *global) {
            using T = std::remove_pointer_t<decltype(global)>;
            if constexpr (std::is_same_v<T, QString>)
                *global = std::get<QString>(Value);
            else
                *global = T(std::get<int>(Value)); // bytes keep the low 8 bits
        },
        Global);
}

SettingValue CurrentValue(const SettingGlobal &Global)
{
    return std::visit([](auto *global) -> SettingValue {
        // Byte and Truth globals come back widened to int, which WriteValue expects for every
        // non-string kind.
        if constexpr (std::is_same_v<decltype(global), QString *>)
            return *global;
        else
            return int(*global);
    }, Global);
}

void WriteValue(TRegistry &Reg, const SettingEntry &Entry, const SettingValue &Value)
{
    switch (Entry.Kind) {
    case SettingKind::String: Reg.WriteString(Entry.Name, std::get<QString>(Value)); break;
    // Any value other than 0 is written as true.
    case SettingKind::Truth: Reg.WriteBool(Entry.Name, std::get<int>(Value) != 0); break;
    case SettingKind::Integer:
    case SettingKind::Byte: Reg.WriteInteger(Entry.Name, std::get<int>(Value)); break;
    }
}

using SettingWrites = std::vector<std::pair<SettingGlobal, SettingValue>>;

// Stores the values under the names of these settings, in this order, in one
// replacement of the store file.
void StoreValues(const SettingWrites &Values)
{
    TRegistry Reg;
    // Creating the key lets the first write on a fresh system succeed.
    Reg.OpenKey(SettingsKey, true);
    for (const auto &[global, value] : Values)
        WriteValue(Reg, EntryOf(global), value);
    Reg.CloseKey();
}

// Stores the current values of these settings, in this order.
void StoreSettings(std::initializer_list<SettingGlobal> Globals)
{
    SettingWrites values;
    for (const SettingGlobal &global : Globals)
        values.emplace_back(global, CurrentValue(global));
    StoreValues(values);
}

} // namespace

QString ProgramDataFolder()
{
    if (!IsInstalledProgramFolder(ProgramDir) && IsWritableFolder(ProgramDir))
        return ProgramDir;
    const QString folder = DataHomeFolder() + QStringLiteral("Wexmoor/CorvexPro/");
    // Called on every use, so a deleted data folder is made again.
    fs::createFolders(folder);
    return folder;
}

void ReadSettings()
{
    TRegistry Reg;
    // The table is read in its own order, so a DefaultOf function runs after every setting listed
    // above it.
    Reg.OpenKey(SettingsKey, true); // when it cannot be opened, every read gives its default
    for (const SettingEntry &entry : Settings())
        Assign(entry.Global, ReadValue(Reg, entry));
    Reg.CloseKey();
    // Must follow the loop, because it depends on Sprache having been read.
    SetLanguageIndexFromSprache();
}

int SplitOwnExtensions(const QString &Stored)
{
    OwnExtensions.fill(QString());
    QString current;
    int n = 0;
    for (qsizetype i = 0; i < Stored.size() && n < int(OwnExtensions.size()); ++i) {
        const QChar c = Stored[i];
        const bool star = c == QLatin1Char('*');
        // A star ends an entry only once at least three characters are collected; a star that
        // would be the first or second character is kept as text.
        if (!star || current.size() <= 1)
            current += c;
        // Example "*.jpg*.png": the second star ends "*.jpg", the next entry starts as "*", and
        // the last character stores "*.png", giving 2.
        if ((star && current.size() >= 3) || i == Stored.size() - 1) {
            // Longer entries are cut, so "*.jpeg2x" is stored as "*.jpeg2"; once the array is full
            // the loop stops and the rest is dropped.
            OwnExtensions[size_t(n++)] = current.left(7);
            current = QStringLiteral("*");
        }
    }
    return n;
}

int SplitOwnFilters(const QString &Stored)
{
    OwnFilters.fill(QString());
    QString current;
    int n = 0;
    // Counting from the last ";" keeps a star after ";" inside the same mask list.
    int k = 0; // characters since the last ";"
    for (qsizetype i = 0; i < Stored.size() && n < int(OwnFilters.size()); ++i) {
        const QChar c = Stored[i];
        const bool star = c == QLatin1Char('*');
        if (!star || k <= 1) {
            current += c;
            k = c == QLatin1Char(';') ? 0 : k + 1;
        }
        // Example "*.htm;*.html*.gif": the star after ";" stays in the entry, the star after
        // "html" ends "*.htm;*.html", and the text gives 2 entries.
        if ((star && k >= 3) || i == Stored.size() - 1) {
            OwnFilters[size_t(n++)] = current.left(30);
            current = QStringLiteral("*");
            // The new entry already holds its "*", so one character is counted.
            k = 1;
        }
    }
    FilterString.clear();
    if (!Stored.isEmpty()) {
        FilterString = QStringLiteral("|");
        for (int e = 0; e < n; ++e)
            FilterString += OwnFilters[size_t(e)] + QLatin1Char('|') + OwnFilters[size_t(e)] + QLatin1Char('|');
    }
    return n;
}

void WriteOptionsSettings()
{
    // The list sets both which settings are written and the order in which they are written; a
    // setting missing from it is never stored by the options dialog.
    StoreSettings({&Arbeitsverzeichnis, &StartverzeichnisLinks, &StartverzeichnisRechts, &Protokolldatei,
                   &Dateiendungen, &FilterEinst, &Sprache, &Datum, &Zeit, &Startwert, &TortenFarbe, &Kontextmenu,
                   &ThumbLinks, &ThumbRechts, &ThumbHintGroesse, &ThumbTransparenz, &VerstecktAnzeigen,
                   &BildschirmSpeichern, &SLVBackground01, &SLVBackground02, &SLVTextur01, &SLVTextur02,
                   &SLVTexturPfad01, &SLVTexturPfad02, &SLVFontColor01, &SLVFontColor02});
}

void WriteLanguageSettings()
{
    StoreSettings({&Arbeitsverzeichnis, &Protokolldatei, &Sprache, &Sprachwahl});
}

void WriteTreePaneWidths(int Left, int Right)
{
    // Only the store is written; the Explorer01aLinks and Explorer02aLinks globals keep their
    // values.
    StoreValues({{&Explorer01aLinks, Left}, {&Explorer02aLinks, Right}});
}

void WriteThumbSize(int Size)
{
    // The ThumbsBreite and ThumbsHoehe globals are left unchanged.
    StoreValues({{&ThumbsBreite, Size}, {&ThumbsHoehe, Size}});
}
