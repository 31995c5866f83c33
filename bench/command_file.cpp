// A command file of 100,000 path lines with action 1 (renumber), run by the whole
// program (start-up included), against two plain loops of renameat2 calls over the same
// files: one naming full paths, one naming the files in their folder held open (as the
// program's own moves do). Prints the times, the ratios and the program's peak memory
// (from /usr/bin/time) for a few rounds.
//
//   bench_command_file [program]   (default: $CORVEX_PROGRAM, else ../corvexpro)

#include "bench/BenchSupport.h"

#include <QCoreApplication>
#include <QProcess>

#include <stdio.h>

#include <vector>

using namespace bench;

namespace {

constexpr int FileCount = 100000;
constexpr int Rounds = 5;

QByteArray NameOf(const QByteArray &prefix, int i)
{
    return prefix + QByteArray::number(i).rightJustified(6, '0') + ".jpg";
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QString program = qEnvironmentVariable("CORVEX_PROGRAM");
    if (argc > 1)
        program = QString::fromLocal8Bit(argv[1]);
    if (program.isEmpty())
        program = QCoreApplication::applicationDirPath() + "/../corvexpro";

    QTemporaryDir root;
    if (!root.isValid())
        return 1;
    const QByteArray base = root.path().toUtf8();
    const QByteArray files = base + "/files/";
    fs::createFolders(QString::fromUtf8(files));
    IsolateProgram(base);

    std::vector<QByteArray> current;
    current.reserve(FileCount);
    for (int i = 0; i < FileCount; ++i) {
        current.push_back(files + NameOf("f", i));
        CreateEmptyFile(current.back());
    }

    const int folder = ::open(files.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        FailWithReason("open");
    const QString peakFile = QString::fromUtf8(base + "/peak.txt");
    std::vector<double> ratios, heldRatios;
    for (int round = 0; round < Rounds; ++round) {
        // Plain loop: every file renamed once, never replacing.
        const QByteArray loopPrefix = "L" + QByteArray::number(round) + "_";
        const double loop = Seconds([&] {
            for (int i = 0; i < FileCount; ++i) {
                QByteArray to = files + NameOf(loopPrefix, i);
                if (::renameat2(AT_FDCWD, current[i].constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) != 0)
                    FailWithReason("renameat2");
                current[i] = std::move(to);
            }
        });
        // The same in the folder held open.
        const QByteArray heldPrefix = "H" + QByteArray::number(round) + "_";
        const double held = Seconds([&] {
            for (int i = 0; i < FileCount; ++i) {
                const QByteArray to = NameOf(heldPrefix, i);
                const char *from = current[i].constData() + files.size();
                if (::renameat2(folder, from, folder, to.constData(), RENAME_NOREPLACE) != 0)
                    FailWithReason("renameat2");
                current[i] = files + to;
            }
        });

        // The program on a command file naming the same files.
        const QByteArray stem = "P" + QByteArray::number(round) + "_";
        QByteArray command = "AKTION: 1\r\nZIELVERZEICHNIS: \r\nDATEILVK: 0\r\nSTAMMNAME: " + stem
            + "\r\nSTANZ: 6\r\nSTWERT: 0\r\nDEND: 0\r\nENDE: TRUE\r\n";
        for (const QByteArray &path : current)
            command += path + "\r\n";
        const QString commandFile = QString::fromUtf8(base + "/command.txt");
        fs::removeFile(commandFile);
        fs::writeFileAtomic(commandFile, command);

        QProcess run;
        run.setProgram(QStringLiteral("/usr/bin/time"));
        run.setArguments({"-f", "%M", "-o", peakFile, program, "/R:" + commandFile});
        const double whole = Seconds([&] {
            run.start();
            if (!run.waitForFinished(600000) || run.exitCode() != 0) {
                std::fprintf(stderr, "program failed: %s\n", run.readAllStandardError().constData());
                std::exit(1);
            }
        });
        for (int i = 0; i < FileCount; ++i)
            current[i] = files + NameOf(stem, i);
        if (!fs::exists(QString::fromUtf8(current.front())) || !fs::exists(QString::fromUtf8(current.back()))) {
            std::fprintf(stderr, "the program did not rename the files\n");
            return 1;
        }

        const double peakMiB = fs::readFile(peakFile).value_or("0").trimmed().toDouble() / 1024.0;
        ratios.push_back(whole / loop);
        heldRatios.push_back(whole / held);
        std::printf("round %d: renameat2 loop %.3f s, in the held folder %.3f s, program %.3f s (peak %.1f MiB), "
                    "ratios %.2f and %.2f\n",
                    round + 1, loop, held, whole, peakMiB, whole / loop, whole / held);
    }
    std::sort(ratios.begin(), ratios.end());
    std::sort(heldRatios.begin(), heldRatios.end());
    std::printf("%d files, median ratio %.2f against the loop, %.2f against the loop in the held folder\n", FileCount,
                ratios[ratios.size() / 2], heldRatios[heldRatios.size() / 2]);
    return 0;
}
