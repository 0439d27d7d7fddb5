// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Whole, synced writes and the rotation of copies (see file_writer.h).
#include "core/file_writer.h"

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vk::files {

namespace {

namespace fs = std::filesystem;

constexpr const char *kFreshMark = ".nuevo-";

// Runs the test's hand before a step: false fails the step as a full disk would.
bool allowed(const StepHook &hook, Step step, const std::string &path) {
  if (!hook || hook(step, path)) return true;
  errno = ENOSPC;
  return false;
}

std::string folderOf(const std::string &path) {
  const fs::path folder = fs::path(path).parent_path();
  return folder.empty() ? "." : folder.string();
}

// The folder's names reach the disk. Best done: the files are in place
// already, and some file systems cannot sync a folder.
void syncFolder(const std::string &folder, const StepHook &hook) {
  if (!allowed(hook, Step::SyncFolder, folder)) return;
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

bool renameStep(const std::string &from, const std::string &to, const StepHook &hook) {
  return allowed(hook, Step::Rename, to) && std::rename(from.c_str(), to.c_str()) == 0;
}

// A file or nothing at all may be replaced; a folder or a device may not.
bool fileOrNothing(const std::string &path) {
  struct stat s {};
  if (::lstat(path.c_str(), &s) != 0) return errno == ENOENT;
  if (S_ISLNK(s.st_mode)) return ::stat(path.c_str(), &s) != 0 || S_ISREG(s.st_mode);
  return S_ISREG(s.st_mode);
}

bool exists(const std::string &path) {
  struct stat s {};
  return ::lstat(path.c_str(), &s) == 0;
}

// The whole of a regular file; nothing when it is missing or is no regular file.
std::optional<std::string> readRegular(const std::string &path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return std::nullopt;
  struct stat s {};
  std::optional<std::string> out;
  if (::fstat(fd, &s) == 0 && S_ISREG(s.st_mode)) {
    std::string bytes;
    char buf[65536];
    for (;;) {
      const ssize_t n = ::read(fd, buf, sizeof buf);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) break;
      if (n == 0) {
        out = std::move(bytes);
        break;
      }
      bytes.append(buf, static_cast<size_t>(n));
    }
  }
  ::close(fd);
  return out;
}

bool writeAll(int fd, const std::string &bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

// The new files of one write or rotation, removed again unless they took
// their places.
class Fresh {
public:
  Fresh() = default;
  Fresh(const Fresh &) = delete;
  Fresh &operator=(const Fresh &) = delete;
  ~Fresh() {
    const int saved = errno;
    for (const std::string &f : files_)
      ::unlink(f.c_str());
    errno = saved;
  }

  // Writes `bytes` whole and synced into a new file beside `target`; its
  // name, or "" when that failed.
  std::string write(const std::string &target, const std::string &bytes, const StepHook &hook) {
    std::random_device seed;
    const std::string path = target + kFreshMark + std::to_string(::getpid()) + "-" +
                             std::to_string(seed() % 1000000000u);
    if (!allowed(hook, Step::Create, path)) return "";
    // An existing file keeps its permissions.
    struct stat old {};
    const bool had = ::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode);
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                          had ? old.st_mode & 07777 : 0666);
    if (fd < 0) return "";
    files_.push_back(path);
    bool whole = allowed(hook, Step::Write, path) && writeAll(fd, bytes);
    if (whole && had) ::fchmod(fd, old.st_mode & 07777);
    whole = whole && allowed(hook, Step::Sync, path) && ::fdatasync(fd) == 0;
    const int saved = errno;
    whole = ::close(fd) == 0 && whole;
    if (!whole) {
      errno = saved ? saved : EIO;
      return "";
    }
    return path;
  }

  // `path` took its place: it is no longer removed.
  void placed(const std::string &path) { std::erase(files_, path); }

private:
  std::vector<std::string> files_;
};

// Where a write to `path` goes: where a symbolic link points.
std::string targetOf(const std::string &path) {
  std::error_code ec;
  if (!fs::is_symlink(path, ec)) return path;
  const fs::path to = fs::weakly_canonical(path, ec);
  return ec ? path : to.string();
}

// An exclusive lock on a lock file, for as long as it lives. Without a lock
// file (a folder that cannot be written) the work goes on unlocked: it cannot
// write anything there anyway.
class Lock {
public:
  explicit Lock(const std::string &path)
      : fd_(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {
    if (fd_ < 0) return;
    while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
    }
  }
  ~Lock() {
    if (fd_ >= 0) ::close(fd_); // the lock goes with it
  }
  Lock(const Lock &) = delete;
  Lock &operator=(const Lock &) = delete;

private:
  int fd_;
};

bool allDigits(const std::string &s) {
  if (s.empty() || s.size() > 18) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

} // namespace

bool writeWhole(const std::string &path, const std::string &bytes, const StepHook &hook) {
  const std::string target = targetOf(path);
  if (!fileOrNothing(target)) {
    errno = EISDIR;
    return false;
  }
  Fresh fresh;
  const std::string made = fresh.write(target, bytes, hook);
  if (made.empty() || !renameStep(made, target, hook)) return false;
  fresh.placed(made);
  syncFolder(folderOf(target), hook);
  return true;
}

bool isStaleTemporary(const std::string &name) {
  const size_t at = name.rfind(kFreshMark);
  if (at == std::string::npos || at == 0) return false;
  const std::string rest = name.substr(at + std::char_traits<char>::length(kFreshMark));
  const size_t dash = rest.find('-');
  if (dash == std::string::npos) return allDigits(rest); // the older form
  const std::string process = rest.substr(0, dash), number = rest.substr(dash + 1);
  if (!allDigits(process) || !allDigits(number)) return false;
  const long long pid = std::strtoll(process.c_str(), nullptr, 10);
  if (pid <= 0 || pid > INT32_MAX) return true;
  if (pid == ::getpid()) return false;
  // A program still running may be writing it now.
  return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

void removeStaleTemporaries(const std::string &folder) {
  std::error_code ec;
  fs::directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec);
  if (ec) return;
  for (const fs::directory_iterator end; it != end;) {
    std::error_code kind;
    if (it->is_regular_file(kind) && isStaleTemporary(it->path().filename().string()))
      fs::remove(it->path(), kind);
    if (it.increment(ec); ec) break;
  }
}

Rotation rotateIn(const std::vector<Copy> &ages, const std::string &bytes,
                  const std::string &companionBytes, const std::string &lockFile,
                  const StepHook &hook) {
  if (ages.empty()) return Rotation::Failed;
  const Lock lock(lockFile);
  for (const Copy &c : ages)
    if (!fileOrNothing(c.file)) {
      errno = EISDIR;
      return Rotation::Failed;
    }
  const Copy &newest = ages[0];
  const std::optional<std::string> previous = readRegular(newest.file);
  if (previous && *previous == bytes) return Rotation::Unchanged;
  const bool moves = previous && !previous->empty() && ages.size() > 1;

  // Every new file whole on the disk before anything moves.
  Fresh fresh;
  const std::string made = fresh.write(newest.file, bytes, hook);
  if (made.empty()) return Rotation::Failed;
  const std::string madeCompanion = fresh.write(newest.companion, companionBytes, hook);
  if (madeCompanion.empty()) return Rotation::Failed;
  std::string kept, keptCompanion;
  if (moves) {
    kept = fresh.write(ages[1].file, *previous, hook);
    if (kept.empty()) return Rotation::Failed;
    if (const auto map = readRegular(newest.companion)) {
      keptCompanion = fresh.write(ages[1].companion, *map, hook);
      if (keptCompanion.empty()) return Rotation::Failed;
    }
  }

  // The older copies move down one place, each with its companion; the oldest goes.
  if (moves) {
    for (size_t i = ages.size() - 1; i >= 2; --i) {
      const Copy &from = ages[i - 1], &to = ages[i];
      if (!exists(from.file)) continue;
      if (!renameStep(from.file, to.file, hook)) return Rotation::Failed;
      if (exists(from.companion)) {
        if (!renameStep(from.companion, to.companion, hook)) ::unlink(to.companion.c_str());
      } else {
        ::unlink(to.companion.c_str());
      }
    }
    if (!renameStep(kept, ages[1].file, hook)) return Rotation::Failed;
    fresh.placed(kept);
    if (keptCompanion.empty() || !renameStep(keptCompanion, ages[1].companion, hook))
      ::unlink(ages[1].companion.c_str());
    else
      fresh.placed(keptCompanion);
  }
  // The new copy takes the first place.
  if (!renameStep(made, newest.file, hook)) return Rotation::Failed;
  fresh.placed(made);
  if (renameStep(madeCompanion, newest.companion, hook))
    fresh.placed(madeCompanion);
  else
    ::unlink(newest.companion.c_str());
  syncFolder(folderOf(newest.file), hook);
  return Rotation::Written;
}

} // namespace vk::files
