#include <cerrno>
#include <cstring>
#include <string>

#include "platform/host_write.h"

namespace host {

std::string WriteErrorText(int error) {
  switch (error) {
    case 0: return "the data could not be made";
    case kPathRefused: return "its path is refused";
    case EISDIR: return "is a folder";
    case ENOTDIR: return "a file stands where a folder of its path goes";
    case ENOENT: return "its folder does not exist";
    case ENOSPC: return "no space left on the disk";
    case EDQUOT: return "the disk quota is used up";
    case EFBIG: return "the file is too large for the disk";
    case EACCES:
    case EPERM: return "permission denied";
    case EROFS: return "the disk is read-only";
    case EIO: return "input/output error";
    case ENAMETOOLONG: return "the name is too long";
    case EMFILE:
    case ENFILE: return "too many files are open";
    case ENOMEM: return "out of memory";
    case ELOOP: return "a loop of links";
    case EBUSY: return "the file is in use";
    default: break;
  }
  std::string text = std::strerror(error);
  if (text.empty()) return "error " + std::to_string(error);
  if (text[0] >= 'A' && text[0] <= 'Z') text[0] = static_cast<char>(text[0] - 'A' + 'a');
  return text;
}

std::string OneLinePath(std::string path) {
  for (char& c : path) {
    if (static_cast<unsigned char>(c) < 0x20) c = '?';
  }
  return path;
}

}  // namespace host
