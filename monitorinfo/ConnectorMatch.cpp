// Matching a monitor to its DRM connector.
#include "monitorinfo/ConnectorMatch.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

#include "monitorinfo/TextCodec.h"

namespace pb {

namespace {

// Comparisons stop at the base block, so a reported EDID of just 128 bytes still fits a connector
// whose file goes on with extension blocks.
constexpr std::size_t kBaseBlock = 128;

struct Candidate {
  std::string Folder;  // card0-HDMI-A-1
  std::string Name;    // HDMI-A-1
  std::vector<std::uint8_t> Edid;
};

// A file that cannot be opened reads as empty text, which makes a connector without a readable
// status count as not connected. The trimming lets a status line that ends in a line feed compare
// equal to "connected".
std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  return text;
}

// card<digits>-<name>
std::string ConnectorName(const std::string& folder) {
  if (!folder.starts_with("card")) return "";
  // For card0-HDMI-A-1 the search from index 4 stops at the dash at 5, leaving HDMI-A-1. Plain
  // card0 has no such position and card-x stops at 4, so both are rejected.
  std::size_t dash = folder.find_first_not_of("0123456789", 4);
  if (dash == 4 || dash == std::string::npos || folder[dash] != '-') return "";
  return folder.substr(dash + 1);
}

std::vector<Candidate> ConnectedConnectors(const std::filesystem::path& root) {
  std::vector<Candidate> found;
  std::error_code error;
  // With the error code overloads, a root that is missing or unreadable ends the loop instead of
  // throwing; whatever was found until then is kept.
  for (std::filesystem::directory_iterator it(root, error), end; !error && it != end;
       it.increment(error)) {
    std::string folder = it->path().filename().string();
    std::string name = ConnectorName(folder);
    if (name.empty() || ReadText(it->path() / "status") != "connected") continue;
    std::string edid = ReadText(it->path() / "edid");
    found.push_back({folder, name, std::vector<std::uint8_t>(edid.begin(), edid.end())});
  }
  // Directory order is unspecified, so sorting gives a repeatable list. Folders compare as text:
  // card10-DP-1 comes before card2-DP-1.
  std::sort(found.begin(), found.end(), [](auto& a, auto& b) { return a.Folder < b.Folder; });
  return found;
}

// A block shorter than 128 bytes equals nothing, so two absent EDIDs do not count as the same
// monitor.
bool SameBaseBlock(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
  if (a.size() < kBaseBlock || b.size() < kBaseBlock) return false;
  return std::equal(a.begin(), a.begin() + kBaseBlock, b.begin());
}

// The one candidate that fits, or nullptr when none or several do.
template <typename Fits>
const Candidate* Only(const std::vector<Candidate>& candidates, Fits fits) {
  const Candidate* found = nullptr;
  for (const Candidate& c : candidates) {
    if (!fits(c)) continue;
    // A second fit makes the rule undecided, as with two identical EDID blocks. A pointer that is
    // returned points into the caller's vector and lives only as long as it does.
    if (found) return nullptr;
    found = &c;
  }
  return found;
}

}  // namespace

std::string NormalisedOutputName(const std::string& name) {
  std::string n;
  for (char c : AsciiLower(name))
    if (c != '-' && c != '_' && c != ' ') n += c;
  // HDMI-A-1 is hdmia1 by now; dropping index 4 gives hdmi1, the same as for HDMI-1 and HDMI1.
  if (n.starts_with("hdmia")) n.erase(4, 1);
  return n;
}

ConnectorChoice MatchConnector(const std::filesystem::path& drmRoot, const MonitorIdentity& m) {
  std::vector<Candidate> candidates = ConnectedConnectors(drmRoot);
  const bool hasEdid = m.Edid.size() >= kBaseBlock;
  const Candidate* c = nullptr;
  if (!m.Name.empty()) {
    // With two cards, card0-DP-1 and card1-DP-1 share the name DP-1, so the exact rule gives
    // nullptr. The looser rule below fits both names again, but there a reported EDID can tell
    // them apart.
    c = Only(candidates, [&](const Candidate& k) { return k.Name == m.Name; });
    if (!c)
      c = Only(candidates, [&](const Candidate& k) {
        return NormalisedOutputName(k.Name) == NormalisedOutputName(m.Name) &&
               (!hasEdid || SameBaseBlock(k.Edid, m.Edid));
      });
    if (c) return {MatchRule::Name, c->Folder};
  }
  if (hasEdid)
    c = Only(candidates, [&](const Candidate& k) { return SameBaseBlock(k.Edid, m.Edid); });
  if (c) return {MatchRule::Edid, c->Folder};
  // The default choice carries MatchRule::Search and an empty connector, telling the caller that
  // no rule decided.
  return {};
}

std::string DescribeChoice(const ConnectorChoice& choice, const MonitorIdentity& m) {
  switch (choice.Rule) {
    case MatchRule::Name:
      return "connector " + choice.Connector + ", matched by the output name " + m.Name;
    case MatchRule::Edid:
      return "connector " + choice.Connector + ", matched by the monitor's EDID";
    case MatchRule::Device:
      return "monitor " + choice.Connector + ", matched by the display device " + m.Name;
    case MatchRule::Search: break;
  }
  return "no connector matched the output" + (m.Name.empty() ? std::string() : " " + m.Name) +
         "; the last connected monitor found is shown";
}

}  // namespace pb
