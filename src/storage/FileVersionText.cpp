#include "storage/FileVersionText.h"

#include "storage/FileVersionRecord.h"

#include <QFile>
#include <QSysInfo>

#include <elf.h>

#include <cstring>
#include <limits>

namespace vo {

namespace {

// Reads pieces of a file at given offsets; a piece that does not lie wholly in the file
// fails to read.
class FileReader {
public:
    explicit FileReader(QFile& file) : file_(file) {}

    // Copies a T from `offset` into `value`.
    template <typename T>
    bool read(quint64 offset, T& value) {
        return readBytes(offset, &value, sizeof(T));
    }

    // Whether the text at `offset` is `name` followed by its terminating zero, within `limit`
    // bytes (the end of the string table).
    bool nameIs(quint64 offset, quint64 limit, const char* name) {
        const std::size_t length = std::strlen(name) + 1;
        if (length > limit) return false;
        QByteArray text(qsizetype(length), '\0');
        return readBytes(offset, text.data(), length) &&
               std::memcmp(text.constData(), name, length) == 0;
    }

private:
    bool readBytes(quint64 offset, void* to, std::size_t length) {
        return offset <= quint64(std::numeric_limits<qint64>::max()) &&
               file_.seek(qint64(offset)) &&
               file_.read(static_cast<char*>(to), qint64(length)) == qint64(length);
    }

    QFile& file_;
};

bool isOwnKindOfElf(const Elf64_Ehdr& header) {
    const unsigned char ownByteOrder =
        QSysInfo::ByteOrder == QSysInfo::LittleEndian ? ELFDATA2LSB : ELFDATA2MSB;
    return std::memcmp(header.e_ident, ELFMAG, SELFMAG) == 0 &&
           header.e_ident[EI_CLASS] == ELFCLASS64 && header.e_ident[EI_DATA] == ownByteOrder &&
           header.e_shentsize >= sizeof(Elf64_Shdr);
}

// The version record of the file, if it has one.
bool findVersionRecord(FileReader& file, FileVersionRecord& record) {
    Elf64_Ehdr header;
    if (!file.read(0, header) || !isOwnKindOfElf(header)) return false;
    // Section headers are e_shentsize apart; the count stays below 0xff00 for any executable
    // we build (larger counts move into section 0, which we do not follow).
    const auto sectionHeader = [&](quint64 index, Elf64_Shdr& section) {
        return index < header.e_shnum &&
               file.read(header.e_shoff + index * header.e_shentsize, section);
    };
    Elf64_Shdr names;
    if (!sectionHeader(header.e_shstrndx, names) || names.sh_type != SHT_STRTAB) return false;
    for (quint64 index = 0; index < header.e_shnum; ++index) {
        Elf64_Shdr section;
        if (!sectionHeader(index, section) || section.sh_name >= names.sh_size) return false;
        if (!file.nameIs(names.sh_offset + section.sh_name, names.sh_size - section.sh_name,
                         VO_FILE_VERSION_SECTION)) {
            continue;
        }
        return section.sh_type == SHT_PROGBITS && section.sh_size >= sizeof(record) &&
               file.read(section.sh_offset, record) && record.signature == FileVersionSignature;
    }
    return false;
}

}  // namespace

QString GetFileVersionText(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) return {};
    FileReader reader(file);
    FileVersionRecord record;
    if (!findVersionRecord(reader, record)) return {};
    return QStringLiteral("%1.%2.%3.%4")
        .arg(record.fileVersionMS >> 16)
        .arg(record.fileVersionMS & 0xFFFF)
        .arg(record.fileVersionLS >> 16)
        .arg(record.fileVersionLS & 0xFFFF);
}

}  // namespace vo
