#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/dos_error.h"
#include "platform/text_line_reader.h"

namespace orva {

namespace {

bool sameIgnoringCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

bool pathExists(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}

// One more component onto a host path; an empty one is the root.
std::string joinedPath(const std::string& host, const std::string& part) {
  if (host.empty() || host.back() != '/') return (host.empty() ? "/" : host + "/") + part;
  return host + part;
}

std::string parentOf(const std::string& path) {
  auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

bool directoryExists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The board's number for what errno says went wrong with path.
[[noreturn]] void fail(int err, const std::string& path) {
  int number = dosErrors::deviceIo;
  switch (err) {
    case ENOENT: number = directoryExists(parentOf(path)) ? dosErrors::fileNotFound : dosErrors::pathNotFound; break;
    case ENOTDIR: number = dosErrors::pathNotFound; break;
    case EEXIST:
    case ENOTEMPTY: number = dosErrors::fileAlreadyExists; break;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY: number = dosErrors::permissionDenied; break;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: number = dosErrors::diskFull; break;
    case ENAMETOOLONG:
    case EINVAL: number = dosErrors::badFileName; break;
    case EMFILE:
    case ENFILE:
    case EBADF: number = dosErrors::badFileNumber; break;
    default: break;
  }
  throw DosError(number, path + ": " + std::strerror(err));
}

// A descriptor that closes itself, so every early throw leaves nothing open.
class Fd {
 public:
  Fd(const std::string& path, int flags, mode_t mode = 0666) : fd_(::open(path.c_str(), flags | O_CLOEXEC, mode)) {
    if (fd_ < 0) fail(errno, path);
  }
  explicit Fd(int open) : fd_(open) {}
  ~Fd() { ::close(fd_); }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

void writeFully(int fd, const std::string& bytes, off_t offset, bool positioned, const std::string& path) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = positioned ? ::pwrite(fd, bytes.data() + done, bytes.size() - done, offset + static_cast<off_t>(done))
                           : ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) fail(n < 0 ? errno : ENOSPC, path);
    done += static_cast<std::size_t>(n);
  }
}

off_t fileLength(int fd, const std::string& path) {
  struct stat st {};
  if (::fstat(fd, &st) != 0) fail(errno, path);
  return st.st_size;
}

// An append or a record written past the end that does not fit (a full disk, a size limit) would
// leave part of a line or a record behind: the file is cut back to its old length, so a reader
// finds the whole write or none of it.
void writeWholeOrNothing(int fd, const std::string& bytes, off_t offset, bool positioned, const std::string& path) {
  const off_t before = fileLength(fd, path);
  try {
    writeFully(fd, bytes, offset, positioned, path);
  } catch (const DosError&) {
    if (fileLength(fd, path) > before) (void)!::ftruncate(fd, before);
    throw;
  }
}

std::string readFully(int fd, off_t offset, std::size_t length, const std::string& path) {
  std::string bytes(length, '\0');
  std::size_t done = 0;
  while (done < length) {
    ssize_t n = ::pread(fd, bytes.data() + done, length - done, offset + static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) fail(errno, path);
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  bytes.resize(done);
  return bytes;
}

// No more than a regular file holds past offset, so that a short file read by the part costs no
// buffer the size of the whole part, nor a second read to find its end.
std::size_t readableLength(int fd, std::int64_t offset, std::size_t length, const std::string& path) {
  struct stat st {};
  if (::fstat(fd, &st) != 0) fail(errno, path);
  if (!S_ISREG(st.st_mode)) return length;
  return static_cast<std::size_t>(std::clamp<std::int64_t>(st.st_size - offset, 0, static_cast<std::int64_t>(length)));
}

mode_t fileModeForNewFiles() {
  mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

std::string readWholeFile(const std::string& path) {
  Fd fd(path, O_RDONLY);
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) fail(errno, path);
  if (S_ISDIR(st.st_mode)) fail(EISDIR, path);
  std::string bytes;
  for (off_t offset = 0;;) {
    std::string chunk = readFully(fd.get(), offset, 65536, path);
    if (chunk.empty()) break;
    offset += static_cast<off_t>(chunk.size());
    bytes += chunk;
  }
  return bytes;
}

// The rename is only durable once the directory that holds the new name is on the disk too. A file
// system that cannot sync a directory still renamed the file, so that failure is no error.
void syncDirectoryOf(const std::string& path) {
  int dir = ::open(parentOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return;
  ::fsync(dir);
  ::close(dir);
}

// A rewrite's temporary is the file's name, this mark and six random characters.
constexpr std::string_view temporaryMark = ".orvanet-";

// A rewrite cut off before its rename (the board killed, the machine down) leaves its temporary
// behind; the next rewrite of the same file takes it away.
void removeStaleTemporaries(const std::string& path) {
  const std::string directory = parentOf(path);
  const std::string prefix = path.substr(path.find_last_of('/') + 1) + std::string(temporaryMark);
  DIR* dir = ::opendir(directory.c_str());
  if (!dir) return;
  while (dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name.size() == prefix.size() + 6 && name.compare(0, prefix.size(), prefix) == 0)
      ::unlink((directory + "/" + name).c_str());
  }
  ::closedir(dir);
}

// Written beside the file, synced and renamed over it, so neither a killed board nor a lost machine
// ever leaves it half written: a reader sees the old bytes or the new ones. A write that does not
// fit (a full disk) fails before the rename and leaves the old file as it was.
void replaceWholeFile(const std::string& path, const std::string& bytes, mode_t mode) {
  removeStaleTemporaries(path);
  std::string temp = path + std::string(temporaryMark) + "XXXXXX";
  int raw = ::mkostemp(temp.data(), O_CLOEXEC);
  if (raw < 0) fail(errno, path);
  ::fchmod(raw, mode);
  try {
    writeFully(raw, bytes, 0, false, path);
    if (::fsync(raw) != 0) fail(errno, path);
  } catch (const DosError&) {
    ::close(raw);
    ::unlink(temp.c_str());
    throw;
  }
  if (::close(raw) != 0) {
    int err = errno;
    ::unlink(temp.c_str());
    fail(err, path);
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    int err = errno;
    ::unlink(temp.c_str());
    fail(err, path);
  }
  syncDirectoryOf(path);
}

// A board directory may span mounts (a message base on another disk): there a rename is a copy
// and a delete. The copy is complete before the original goes, and taken back when it cannot go.
void moveAcrossFileSystems(const std::string& from, const std::string& to) {
  struct stat st {};
  if (::stat(from.c_str(), &st) != 0) fail(errno, from);
  replaceWholeFile(to, readWholeFile(from), st.st_mode & 07777);
  if (::unlink(from.c_str()) != 0) {
    int err = errno;
    ::unlink(to.c_str());
    fail(err, from);
  }
}

// A DOS path taken apart: the host directory it starts from and its components.
struct DosPath {
  std::string start;
  std::vector<std::string> parts;
};

DosPath takenApart(const std::string& dosPath, const std::string& cwd) {
  std::string path = dosPath;
  if (path.empty() || path.find_first_of(std::string("*?<>|\"\0", 7)) != std::string::npos)
    throw DosError(dosErrors::badFileName, "bad file name: " + dosPath);
  std::replace(path.begin(), path.end(), '\\', '/');
  if (path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0]))) path.erase(0, 2);
  if (path.empty()) return {cwd, {}};
  if (path.find(':') != std::string::npos) throw DosError(dosErrors::badFileName, "bad file name: " + dosPath);
  DosPath result{path[0] == '/' ? "/" : cwd, {}};
  for (std::size_t from = 0; from <= path.size();) {
    const std::size_t end = std::min(path.find('/', from), path.size());
    if (end > from) result.parts.push_back(path.substr(from, end - from));
    from = end + 1;
  }
  return result;
}

// A name the board uses mostly exists as spelt: one look at the whole path then settles every
// component, since the kernel only finds it by walking through each of them.
std::string speltPath(const DosPath& path) {
  std::string host = path.start;
  for (const std::string& part : path.parts) host = joinedPath(host, part);
  return host;
}

// Existing components matched case-insensitively, one look at a time.
std::string matchedPath(const DosPath& path) {
  std::string host = path.start;
  bool matching = true;  // once a component is missing, the rest are new names as spelt
  for (const std::string& part : path.parts) {
    const std::string base = host.empty() ? "/" : host;
    std::string candidate = joinedPath(base, part);
    if (matching && part != "." && part != ".." && !pathExists(candidate)) {
      matching = false;
      if (DIR* dir = ::opendir(base.c_str())) {
        while (dirent* entry = ::readdir(dir)) {
          if (sameIgnoringCase(entry->d_name, part)) {
            candidate = joinedPath(base, entry->d_name);
            matching = true;
            break;
          }
        }
        ::closedir(dir);
      }
    }
    host = candidate;
  }
  return host;
}

// Opened as spelt when it can be, which spares the look at every component; otherwise as hostPath
// finds it, with the errors that gives. path is the host path opened.
int openForReading(const DosPath& parts, std::string& path) {
  path = speltPath(parts);
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd >= 0) return fd;
  if (!pathExists(path)) path = matchedPath(parts);
  fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) fail(errno, path);
  return fd;
}

}  // namespace

Files::Files(std::string currentDirectory) : cwd_(std::move(currentDirectory)) {}

std::string Files::hostPath(const std::string& dosPath) const {
  const DosPath parts = takenApart(dosPath, cwd_);
  std::string spelt = speltPath(parts);
  return pathExists(spelt) ? spelt : matchedPath(parts);
}

void Files::changeDirectory(const std::string& dosPath) {
  std::string path = hostPath(dosPath);
  if (!directoryExists(path)) throw DosError(dosErrors::pathNotFound, "no directory " + path);
  cwd_ = path;
}

std::optional<std::string> Files::dosPathWithin(const std::string& dosPath) const {
  const auto canonical = [](const std::string& path) -> std::optional<std::string> {
    char* real = ::realpath(path.c_str(), nullptr);
    if (!real) return std::nullopt;
    std::string resolved = real;
    std::free(real);
    return resolved;
  };
  std::optional<std::string> place, here;
  try {
    place = canonical(hostPath(dosPath));
  } catch (const DosError&) {
    return std::nullopt;
  }
  here = canonical(cwd_);
  if (!place || !here) return std::nullopt;
  if (*place == *here) return std::string();
  const std::string inside = *here == "/" ? *here : *here + "/";
  if (place->compare(0, inside.size(), inside) != 0) return std::nullopt;
  std::string relative = place->substr(inside.size());
  std::replace(relative.begin(), relative.end(), '/', '\\');
  return relative;
}

bool Files::exists(const std::string& dosPath) const {
  const DosPath parts = takenApart(dosPath, cwd_);
  struct stat st {};
  return ::stat(speltPath(parts).c_str(), &st) == 0 || ::stat(matchedPath(parts).c_str(), &st) == 0;
}

bool Files::isDirectory(const std::string& dosPath) const { return directoryExists(hostPath(dosPath)); }

std::int64_t Files::size(const std::string& dosPath) const {
  std::string path = hostPath(dosPath);
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) fail(errno, path);
  return st.st_size;
}

std::string Files::readAll(const std::string& dosPath) const {
  return readWholeFile(hostPath(dosPath));
}

void Files::writeAll(const std::string& dosPath, const std::string& bytes) {
  std::string path = hostPath(dosPath);
  struct stat old {};
  replaceWholeFile(path, bytes, ::stat(path.c_str(), &old) == 0 ? (old.st_mode & 07777) : fileModeForNewFiles());
}

void Files::append(const std::string& dosPath, const std::string& bytes) {
  std::string path = hostPath(dosPath);
  Fd fd(path, O_WRONLY | O_APPEND | O_CREAT);
  writeWholeOrNothing(fd.get(), bytes, 0, false, path);
}

std::string Files::readAt(const std::string& dosPath, std::int64_t offset, std::size_t length) const {
  if (offset < 0) throw DosError(dosErrors::badFileNumber, "negative record offset");
  std::string path;
  const Fd fd(openForReading(takenApart(dosPath, cwd_), path));
  return readFully(fd.get(), static_cast<off_t>(offset), readableLength(fd.get(), offset, length, path), path);
}

void Files::writeAt(const std::string& dosPath, std::int64_t offset, const std::string& bytes) {
  if (offset < 0) throw DosError(dosErrors::badFileNumber, "negative record offset");
  std::string path = hostPath(dosPath);
  Fd fd(path, O_WRONLY | O_CREAT);
  writeWholeOrNothing(fd.get(), bytes, static_cast<off_t>(offset), true, path);
}

void Files::remove(const std::string& dosPath) {
  std::string path = hostPath(dosPath);
  if (directoryExists(path)) fail(EISDIR, path);
  if (::unlink(path.c_str()) != 0) fail(errno, path);
}

void Files::rename(const std::string& fromDosPath, const std::string& toDosPath) {
  std::string from = hostPath(fromDosPath);
  std::string to = hostPath(toDosPath);
  if (!pathExists(from)) fail(ENOENT, from);
  // DOS never renames over an existing file (unless it is the same file under another case).
  if (pathExists(to) && to != from) fail(EEXIST, to);
  if (::rename(from.c_str(), to.c_str()) == 0) return;
  int err = errno;
  if (err != EXDEV || directoryExists(from)) fail(err, to);
  moveAcrossFileSystems(from, to);
}

void Files::makeDirectory(const std::string& dosPath) {
  std::string path = hostPath(dosPath);
  if (::mkdir(path.c_str(), 0777) != 0) fail(errno, path);
}

std::string Files::makeScratchDirectory(const std::string& prefix) {
  std::string path = hostPath(prefix) + "XXXXXX";
  if (::mkdtemp(path.data()) == nullptr) fail(errno, path);
  return prefix + path.substr(path.size() - 6);
}

void Files::removeTree(const std::string& dosPath) {
  const std::string path = hostPath(dosPath);
  std::error_code error;
  std::filesystem::remove_all(path, error);
  if (error) fail(error.value(), path);
}

std::optional<std::string> Files::readRegularFile(const std::string& dosPath, std::size_t limit) const {
  const std::string path = hostPath(dosPath);
  // Without blocking: a pipe would otherwise hold the open until something writes to it.
  const int raw = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (raw < 0) {
    if (errno == ENOENT || errno == ELOOP || errno == ENXIO || errno == EISDIR) return std::nullopt;
    fail(errno, path);
  }
  const Fd fd(raw);
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) fail(errno, path);
  if (!S_ISREG(st.st_mode) || st.st_nlink != 1) return std::nullopt;
  return readFully(fd.get(), 0, readableLength(fd.get(), 0, limit, path), path);
}

std::vector<std::string> Files::list(const std::string& dosDirectory) const {
  std::string path = hostPath(dosDirectory);
  DIR* dir = ::opendir(path.c_str());
  if (!dir) {
    if (errno == ENOENT || errno == ENOTDIR) throw DosError(dosErrors::pathNotFound, "no directory " + path);
    fail(errno, path);
  }
  std::vector<std::string> names;
  while (dirent* entry = ::readdir(dir)) {
    std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  ::closedir(dir);
  std::sort(names.begin(), names.end());
  return names;
}

std::int64_t Files::freeSpace() const {
  struct statvfs st {};
  if (::statvfs(cwd_.c_str(), &st) != 0) fail(errno, cwd_);
  return static_cast<std::int64_t>(st.f_bavail) * static_cast<std::int64_t>(st.f_frsize);
}

std::vector<std::string> Files::readLines(const std::string& dosPath) const {
  TextLineReader text(*this, dosPath);
  std::vector<std::string> lines;
  for (std::string_view line; text.next(line);) lines.emplace_back(line);
  return lines;
}

}  // namespace orva
