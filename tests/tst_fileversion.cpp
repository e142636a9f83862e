// The version text read back from an executable: the game's own program, a fixture with
// another version, files without a version, and damaged files that must never be read past
// their end.

#include "storage/FileVersionRecord.h"
#include "storage/FileVersionText.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>

#include <elf.h>

#include <array>
#include <cstring>
#include <functional>

using namespace vo;

namespace {

// A small 64-bit ELF file of this machine's byte order: the header, the section names, the
// version record (1.2.3.4) and three section headers (none, the names, the version), at
// fixed places. A test spoils one field at a time; the bytes stay where they are.
struct ElfImage {
    static constexpr quint64 NamesOffset = sizeof(Elf64_Ehdr);
    // The leading zero is the empty name, ".shstrtab" takes bytes 1 to 9 and its zero byte 10, so
    // the version section's name begins at byte 11. The sh_name values 1 and 11 in the constructor
    // rest on this layout.
    static constexpr char NameText[] = "\0.shstrtab\0" VO_FILE_VERSION_SECTION;  // + final zero
    static constexpr quint64 RecordOffset = NamesOffset + sizeof(NameText);
    // The parts lie end to end without padding, so the record and the section headers may start at
    // unaligned places; bytes() therefore copies them with memcpy.
    static constexpr quint64 SectionsOffset = RecordOffset + sizeof(FileVersionRecord);
    static constexpr quint64 Size = SectionsOffset + 3 * sizeof(Elf64_Shdr);

    Elf64_Ehdr header{};
    // The explicit size keeps the zeros inside the text and the final one, where a plain C string
    // would stop at the first byte.
    QByteArray names = QByteArray(NameText, sizeof(NameText));
    FileVersionRecord record = makeFileVersionRecord(1, 2, 3, 4);
    // Entry 0 stays all zero: ELF reserves the first section header as the null section.
    std::array<Elf64_Shdr, 3> sections{};

    ElfImage() {
        std::memcpy(header.e_ident, ELFMAG, SELFMAG);
        header.e_ident[EI_CLASS] = ELFCLASS64;
        header.e_ident[EI_DATA] =
            QSysInfo::ByteOrder == QSysInfo::LittleEndian ? ELFDATA2LSB : ELFDATA2MSB;
        header.e_ident[EI_VERSION] = EV_CURRENT;
        header.e_type = ET_EXEC;
        header.e_version = EV_CURRENT;
        header.e_ehsize = sizeof(Elf64_Ehdr);
        header.e_shoff = SectionsOffset;
        header.e_shentsize = sizeof(Elf64_Shdr);
        header.e_shnum = 3;
        header.e_shstrndx = 1;

        sections[1].sh_name = 1;
        sections[1].sh_type = SHT_STRTAB;
        sections[1].sh_offset = NamesOffset;
        sections[1].sh_size = sizeof(NameText);
        sections[2].sh_name = 11;
        sections[2].sh_type = SHT_PROGBITS;
        sections[2].sh_offset = RecordOffset;
        sections[2].sh_size = sizeof(FileVersionRecord);
    }

    // Each part goes to its fixed offset whatever the header now claims, so a spoilt offset or
    // size misleads only the reader. A spoil must keep the length of names: a longer one would run
    // into the record.
    QByteArray bytes() const {
        QByteArray out(Size, '\0');
        std::memcpy(out.data(), &header, sizeof(header));
        std::memcpy(out.data() + NamesOffset, names.constData(), names.size());
        std::memcpy(out.data() + RecordOffset, &record, sizeof(record));
        std::memcpy(out.data() + SectionsOffset, sections.data(), sizeof(sections));
        return out;
    }
};

using Spoil = std::function<void(ElfImage&)>;

}  // namespace

// The test table stores a Spoil in a column, which needs it known as a Qt metatype. The macro
// specialises a Qt template, so it stands outside the unnamed namespace.
Q_DECLARE_METATYPE(Spoil)

class FileVersionTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    // Writing the same name again replaces the earlier file. The QFile closes on return, so the
    // bytes are on file before the caller reads the path. A failure aborts the run, since QVERIFY
    // cannot be used in a function that returns a value.
    QString write(const QString& name, const QByteArray& bytes) {
        const QString path = dir_.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

private slots:
    void initTestCase() { QVERIFY(dir_.isValid()); }

    void realExecutables_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("text");
        // The expected text is a literal, so it must change together with the game's version.
        QTest::newRow("the game") << VO_PROGRAM_FILE << "0.4.0.5";
        QTest::newRow("fixture") << VO_VERSION_FIXTURE << "10.0.12.3";
        // This test program is built without a version.
        QTest::newRow("no version section") << QCoreApplication::applicationFilePath() << "";
        QTest::newRow("no such file") << dir_.filePath("missing") << "";
        QTest::newRow("a folder") << dir_.path() << "";
    }
    void realExecutables() {
        QFETCH(QString, path);
        QFETCH(QString, text);
        QCOMPARE(GetFileVersionText(path), text);
    }

    void otherFiles_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("text") << QByteArray("Veltano Ombrizo 0.4.0.5\n");
        // Four bytes: the magic matches, but the rest of the header is absent.
        QTest::newRow("ELF magic only") << QByteArray(ELFMAG);
    }
    void otherFiles() {
        QFETCH(QByteArray, bytes);
        QCOMPARE(GetFileVersionText(write(QTest::currentDataTag(), bytes)), QString());
    }

    void builtFiles_data() {
        QTest::addColumn<Spoil>("spoil");
        QTest::addColumn<QString>("text");
        // The unspoilt file must read well, or the empty results below would prove nothing about
        // their one change.
        QTest::newRow("sound") << Spoil([](ElfImage&) {}) << "1.2.3.4";
        QTest::newRow("largest numbers") << Spoil([](ElfImage& elf) {
            elf.record = makeFileVersionRecord(65535, 65535, 65535, 65535);
        }) << "65535.65535.65535.65535";
        // A version of zeros is still a version and must not be taken for a missing one.
        QTest::newRow("zeros") << Spoil([](ElfImage& elf) {
            elf.record = makeFileVersionRecord(0, 0, 0, 0);
        }) << "0.0.0.0";
        QTest::newRow("not ELF") << Spoil([](ElfImage& elf) { elf.header.e_ident[EI_MAG1] = 'e'; })
                                 << "";
        QTest::newRow("32-bit") << Spoil([](ElfImage& elf) {
            elf.header.e_ident[EI_CLASS] = ELFCLASS32;
        }) << "";
        QTest::newRow("other byte order") << Spoil([](ElfImage& elf) {
            // The XOR turns either byte order into the other (1 to 2, 2 to 1), so the row works on
            // both kinds of machine.
            elf.header.e_ident[EI_DATA] ^= ELFDATA2LSB ^ ELFDATA2MSB;
        }) << "";
        QTest::newRow("section headers too short")
            << Spoil([](ElfImage& elf) { elf.header.e_shentsize = sizeof(Elf64_Shdr) - 1; }) << "";
        QTest::newRow("no sections") << Spoil([](ElfImage& elf) { elf.header.e_shnum = 0; }) << "";
        // Sections count from 0, so with three of them 3 is the first index outside.
        QTest::newRow("names index past the table")
            << Spoil([](ElfImage& elf) { elf.header.e_shstrndx = 3; }) << "";
        QTest::newRow("names not a string table")
            << Spoil([](ElfImage& elf) { elf.sections[1].sh_type = SHT_PROGBITS; }) << "";
        QTest::newRow("section headers past the end")
            << Spoil([](ElfImage& elf) { elf.header.e_shoff = ElfImage::Size; }) << "";
        // The offset is 2^64 - 9; adding three headers of 64 bytes wraps to 183, which lies inside
        // the file. A check on the plain sum would let it through.
        QTest::newRow("section headers offset wraps")
            << Spoil([](ElfImage& elf) { elf.header.e_shoff = ~quint64(0) - 8; }) << "";
        // The names index stays below the count, so only the size of the table, 65279 headers,
        // gives the file away.
        QTest::newRow("more sections than the file holds") << Spoil([](ElfImage& elf) {
            elf.header.e_shnum = 0xfeff;
            elf.header.e_shstrndx = 0xfefe;
        }) << "";
        QTest::newRow("names past the end")
            << Spoil([](ElfImage& elf) { elf.sections[1].sh_offset = ElfImage::Size - 4; }) << "";
        QTest::newRow("names offset wraps")
            << Spoil([](ElfImage& elf) { elf.sections[1].sh_offset = ~quint64(0) - 4; }) << "";
        QTest::newRow("name outside the names")
            << Spoil([](ElfImage& elf) { elf.sections[2].sh_name = sizeof(ElfImage::NameText); })
            << "";
        // The table now ends before the name's final zero, though that byte is still in the file.
        QTest::newRow("name cut by the end of the names")
            << Spoil([](ElfImage& elf) { elf.sections[1].sh_size -= 1; }) << "";
        // The final zero becomes a letter: the expected name is there, but it goes on to the end
        // of the table.
        QTest::newRow("longer name")
            << Spoil([](ElfImage& elf) { elf.names[elf.names.size() - 1] = 'x'; }) << "";
        QTest::newRow("other name")
            << Spoil([](ElfImage& elf) { elf.names[elf.names.size() - 2] = 'x'; }) << "";
        // The offset still leads to a sound record, so only the section type tells that it holds
        // no file data.
        QTest::newRow("version section holds no data")
            << Spoil([](ElfImage& elf) { elf.sections[2].sh_type = SHT_NOBITS; }) << "";
        QTest::newRow("version section too short")
            << Spoil([](ElfImage& elf) { elf.sections[2].sh_size = sizeof(FileVersionRecord) - 1; })
            << "";
        QTest::newRow("version past the end")
            << Spoil([](ElfImage& elf) { elf.sections[2].sh_offset = ElfImage::Size - 8; }) << "";
        QTest::newRow("version offset wraps")
            << Spoil([](ElfImage& elf) { elf.sections[2].sh_offset = ~quint64(0) - 4; }) << "";
        QTest::newRow("wrong signature")
            << Spoil([](ElfImage& elf) { elf.record.signature = 0; }) << "";
    }
    void builtFiles() {
        QFETCH(Spoil, spoil);
        QFETCH(QString, text);
        ElfImage elf;
        spoil(elf);
        QCOMPARE(GetFileVersionText(write(QStringLiteral("built"), elf.bytes())), text);
    }

    // A file cut anywhere loses its version and is never read past its end.
    void everyTruncation() {
        const QByteArray whole = ElfImage().bytes();
        // The section headers come last and the version's is the last of them, so even a file one
        // byte short has lost part of what leads to the record.
        for (int length = 0; length < whole.size(); ++length) {
            const QString text =
                GetFileVersionText(write(QStringLiteral("cut"), whole.left(length)));
            if (!text.isEmpty())
                QFAIL(qPrintable(QStringLiteral("cut at %1 reads %2").arg(length).arg(text)));
        }
    }
};

QTEST_GUILESS_MAIN(FileVersionTest)
#include "tst_fileversion.moc"
