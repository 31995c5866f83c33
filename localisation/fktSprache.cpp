/*
 * Loads the five language text files from the resources into one hash and looks texts up by a
 * German id plus the language offset in Sprache. The hash is built on the first lookup and then
 * reused; its key is the block offset plus the file's id. Sprache is shared state set elsewhere.
 * SetLanguageIndexFromSprache must run after Sprache changes, or LanguageName and LanguageLocale
 * keep the old language.
 */
#include "localisation/fktSprache.h"

#include "platform/Environment.h"

#include <QFile>
#include <QHash>
#include <QStringList>
#include <QtGlobal>

int Sprache = 0;
std::uint8_t LanguageIndex = 0;
const std::array<QString, 5> LanguageNames = {QStringLiteral("deutsch"), QStringLiteral("english"),
                                              QStringLiteral("dutch"), QStringLiteral("spanish"),
                                              QStringLiteral("french")};

namespace {

// Five language blocks of 10000 entries, in the order of the language offsets.
constexpr int BlockSize = 10000;
constexpr int EntryCount = 5 * BlockSize;
constexpr qsizetype MaxTextLength = 254;
const char *const TextFiles[5] = {":/resources/texts/de.txt", ":/resources/texts/en.txt",
                                  ":/resources/texts/nl.txt", ":/resources/texts/es.txt",
                                  ":/resources/texts/fr.txt"};
const QLocale::Language Languages[5] = {QLocale::German, QLocale::English, QLocale::Dutch, QLocale::Spanish,
                                        QLocale::French};

// Reads one language file (lines "id<TAB>text") into the table at the block's offset.
void ReadTextFile(const char *fileName, int offset, QHash<int, QString> &table)
{
    QFile file(QString::fromLatin1(fileName));
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("Text table %s cannot be read", fileName);
        return;
    }
    const QString content = QString::fromUtf8(file.readAll());
    for (QString line : content.split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.isEmpty())
            continue;
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        bool ok = false;
        // A line without a tab, or with nothing before it, leaves ok false and is skipped with a
        // warning. Example: "12<TAB>Hello" in en.txt (offset 10000) is stored under key 10012.
        const int id = tab > 0 ? line.left(tab).toInt(&ok) : 0;
        if (!ok || id < 0 || id >= BlockSize) {
            qWarning("Text table %s: malformed line \"%s\"", fileName, qUtf8Printable(line));
            continue;
        }
        const QString text = line.mid(tab + 1);
        // Empty texts are not stored, so their lookup returns an empty QString. Longer texts are
        // cut to 254 UTF-16 units.
        if (!text.isEmpty())
            table.insert(offset + id, text.left(MaxTextLength));
    }
}

// The table is a read-only resource: it is parsed once, on first use.
const QHash<int, QString> &TextTable()
{
    // A function-local static is built only once, even with concurrent first calls.
    static const QHash<int, QString> table = [] {
        QHash<int, QString> t;
        for (int k = 0; k < 5; ++k)
            ReadTextFile(TextFiles[k], k * BlockSize, t);
        return t;
    }();
    return table;
}

} // namespace

QString LoadLangString(int Id)
{
    // Added in 64 bits: no value of Sprache can overflow or reach outside the table.
    const long long entry = static_cast<long long>(Id) + Sprache;
    // Example: Id 9150 with Sprache 10000 reads entry 19150 from the English block. Entries below
    // 0 or at 50000 and above give an empty string.
    if (entry < 0 || entry >= EntryCount)
        return {};
    return TextTable().value(static_cast<int>(entry));
}

void SetLanguageIndexFromSprache()
{
    // An offset that is not an exact block start, such as 5000, leaves LanguageIndex unchanged.
    for (int i = 0; i < 5; ++i)
        if (Sprache == i * 10000)
            LanguageIndex = std::uint8_t(i);
}

int LocaleLanguageOffset()
{
    const QString code = MessagesLanguage();
    for (int i = 0; i < 5; ++i)
        if (code == QLocale::languageToCode(Languages[i]))
            return i * BlockSize;
    return BlockSize;
}

QString LanguageName()
{
    // An index of 5 or more falls back to German.
    return LanguageNames[LanguageIndex < 5 ? LanguageIndex : 0];
}

QLocale LanguageLocale()
{
    return QLocale(Languages[LanguageIndex < 5 ? LanguageIndex : 0]);
}
