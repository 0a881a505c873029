/*
 * Renders local HTML pages in Qt text views and routes link clicks back into page loading.
 * TWebBrowser's calls go to a BrowserBridge, which turns a URL into a Location, reads and decodes
 * the file, and fills one pane, or one pane per frame of a frameset. A click looks up the link's
 * target in its pane and goes through follow(), which either refills a single frame or rebuilds
 * the whole browser. Markup is searched with regular expressions, not parsed into a tree.
 * OnDocumentComplete fires last, when the views are filled.
 */
#include "platform/webbrowser.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QRegularExpression>
#include <QSplitter>
#include <QTextBrowser>
#include <QUrl>
#include <map>

#include "platform/qt_bridge.h"
#include "platform/user_actions.h"

namespace {

// A location: the page file's absolute path and an optional anchor.
struct Location {
  QString path;
  QString anchor;
  QString blank;  // "about:blank" and the like: an empty page that keeps its name
  UnicodeString url() const {
    if (!blank.isEmpty()) return FromQ(blank);
    QString u = QUrl::fromLocalFile(path).toString();
    if (!anchor.isEmpty()) u += QChar(u'#') + anchor;
    return FromQ(u);
  }
};

// Splits off the anchor, then makes the path absolute. With base_dir "/d/pages", "../a.htm#p2"
// gives path "/d/a.htm" and anchor "p2".
Location parse_location(const QString& url, const QString& base_dir) {
  QString s = url;
  Location loc;
  if (s.startsWith(QStringLiteral("about:"), Qt::CaseInsensitive)) {
    loc.blank = s;
    return loc;
  }
  qsizetype hash = s.indexOf(QChar(u'#'));
  if (hash >= 0) {
    loc.anchor = s.mid(hash + 1);
    s = s.left(hash);
  }
  if (s.startsWith(QStringLiteral("file:"), Qt::CaseInsensitive)) s = QUrl(s).toLocalFile();
  // Without this return an empty path would become base_dir itself, a folder instead of a page.
  if (s.isEmpty()) return loc;
  loc.path = QDir::cleanPath(QFileInfo(s).isAbsolute() ? s : base_dir + QChar(u'/') + s);
  return loc;
}

// A pattern of the pages' markup, compiled once: a page shows often and has many tags.
const QRegularExpression& tag_pattern(const QString& pattern) {
  // A std::map never moves its entries, so a returned reference stays valid when more patterns are
  // added. show_in relies on this: it holds its anchor pattern while attribute() adds others.
  static std::map<QString, QRegularExpression> compiled;
  auto it = compiled.find(pattern);
  if (it == compiled.end())
    it = compiled.emplace(pattern, QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption)).first;
  return it->second;
}

// The three groups stand for a double-quoted, a single-quoted and a bare value: in <a href='x.htm'
// target=main>, "target" is caught by the third. A missing attribute and an empty one look alike
// to the caller. The name goes into the pattern unescaped, so it must be a plain word.
QString attribute(const QString& tag, const QString& name) {
  const QRegularExpression& re =
      tag_pattern(QStringLiteral("\\b%1\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)'|([^\\s>]+))").arg(name));
  QRegularExpressionMatch m = re.match(tag);
  if (!m.hasMatch()) return {};
  for (int i = 1; i <= 3; ++i) {
    if (m.capturedLength(i) > 0) return m.captured(i);
  }
  return {};
}

// clang-format off
// charset names of pages        iconv name
const std::pair<const char*, const char*> kCharsets[] = {
  {"shift_jis", "CP932"}, {"x-sjis", "CP932"}, {"sjis", "CP932"}, {"windows-31j", "CP932"},
  {"windows-1251", "CP1251"}, {"koi8-r", "KOI8-R"}, {"euc-jp", "EUC-JP"},
};
// clang-format on

// The page's text: UTF-8 unless its BOM or its charset says otherwise.
QString decode_page(const QByteArray& bytes) {
  std::string_view data(bytes.constData(), static_cast<size_t>(bytes.size()));
  if (data.substr(0, 3) == "\xEF\xBB\xBF") return ToQ(Utf8ToUnicode(data.substr(3)));
  const QRegularExpression& re = tag_pattern(QStringLiteral("charset\\s*=\\s*[\"']?([A-Za-z0-9_\\-]+)"));
  // Latin-1 maps each byte to one character, so the ASCII declaration can be found before the
  // encoding is known. A declaration beyond the first 2048 bytes is not seen.
  QRegularExpressionMatch m = re.match(QString::fromLatin1(bytes.left(2048)));
  if (m.hasMatch()) {
    // The table's names are lower case and the comparison is exact: "Shift_JIS" becomes
    // "shift_jis" and selects CP932. A name not in the table falls through to UTF-8.
    QString name = m.captured(1).toLower();
    for (const auto& [page_name, iconv_name] : kCharsets) {
      if (name == QLatin1String(page_name)) return ToQ(DecodeCodePage(data, iconv_name));
    }
  }
  return ToQ(Utf8ToUnicode(data));
}

// One pane: the whole browser, or one frame of a frameset.
struct Pane {
  QString name;
  Location location;
  // Owned by its Qt parent (the root widget or the splitter), so copying or dropping a Pane does
  // not delete it.
  QTextBrowser* view = nullptr;
  std::map<QString, QString> link_targets;  // href -> target, as the page's anchors give them
  QString base_target;
};

}  // namespace

// Holds one unnamed pane for an ordinary page, or one pane per frame tag in page order. splitter_
// is set only for a frameset. The click handlers remember a pane's index, so panes_ must not be
// reordered while its views are in use.
class BrowserBridge {
 public:
  explicit BrowserBridge(TWebBrowser* owner, QWidget* root) : owner_(owner), root_(root) {
    layout_ = new QHBoxLayout(root);
    layout_->setContentsMargins(0, 0, 0, 0);
  }

  void navigate(const Location& loc) {
    clear();
    // Must be set before show_frameset, which resolves the frames' sources against this page's
    // folder.
    location_ = loc;
    QString html = read(loc.path);
    if (html.contains(tag_pattern(QStringLiteral("<frameset\\b")))) {
      show_frameset(html);
    } else {
      panes_.push_back(Pane{});
      Pane& pane = panes_.back();
      pane.view = make_view(0);
      layout_->addWidget(pane.view);
      show_in(pane, loc, html);
    }
    complete(loc);
  }

  // Picks the pane by the link's own target, then the page's base target, then the frame holding
  // the link. A target that names no pane, such as "_top" when no frame is called that, replaces
  // the whole browser. On an ordinary page the target makes no difference.
  void follow(const QString& href, QString target, const QString& from_frame) {
    Pane* from = find(from_frame);
    if (!from && !panes_.empty()) from = &panes_.front();
    Location base = from ? from->location : location_;
    // A bare "#p2" keeps the current page's path; parse_location would return it with an empty
    // path.
    Location loc = href.startsWith(QChar(u'#')) ? Location{base.path, href.mid(1), QString()}
                                                 : parse_location(href, QFileInfo(base.path).absolutePath());
    if (target.isEmpty() && from) target = from->base_target;
    if (target.compare(QStringLiteral("_self"), Qt::CaseInsensitive) == 0) target.clear();
    Pane* pane = target.isEmpty() ? (frameset_ ? from : nullptr) : find(target);
    if (pane && frameset_) {
      // Only the pane's location changes. location_ still names the frameset page, so Refresh
      // reopens the frameset with its original frames.
      show_in(*pane, loc, read(loc.path));
      complete(loc);
    } else {
      navigate(loc);
    }
  }

  UnicodeString location() const { return location_.url(); }
  const std::vector<Pane>& panes() const { return panes_; }
  bool frameset() const { return frameset_; }

  // The view showing `frame` ("" : the first), or nullptr.
  QTextBrowser* view(const UnicodeString& frame) const {
    if (frame.empty()) return panes_.empty() ? nullptr : panes_.front().view;
    const Pane* p = pane(frame);
    return p ? p->view : nullptr;
  }

  // Compares names exactly, while find() ignores case: a link targeting "MAIN" reaches frame
  // "main", but this look-up does not. The pointer lasts until the next navigate().
  const Pane* pane(const UnicodeString& name) const {
    for (const Pane& p : panes_) {
      if (FromQ(p.name) == name) return &p;
    }
    return nullptr;
  }

 private:
  static QString read(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return decode_page(f.readAll());
  }

  Pane* find(const QString& name) {
    if (name.isEmpty()) return nullptr;
    for (Pane& p : panes_) {
      if (p.name.compare(name, Qt::CaseInsensitive) == 0) return &p;
    }
    return nullptr;
  }

  // The old views go later: a link clicked in one of them is what runs this.
  void clear() {
    for (Pane& p : panes_) {
      p.view->hide();
      p.view->deleteLater();
    }
    panes_.clear();
    if (splitter_) {
      splitter_->hide();
      splitter_->deleteLater();
      splitter_ = nullptr;
    }
    frameset_ = false;
  }

  QTextBrowser* make_view(size_t index) {
    auto* view = new QTextBrowser;
    // Otherwise QTextBrowser would load the link itself, bypassing follow() and the frame targets.
    view->setOpenLinks(false);
    view->setOpenExternalLinks(false);
    QObject::connect(view, &QTextBrowser::anchorClicked, view, [this, index](const QUrl& url) {
      if (index >= panes_.size()) return;
      Pane& from = panes_[index];
      QString href = url.toString();
      auto it = from.link_targets.find(href);
      // Target and frame name are copied because follow() may clear panes_, destroying the pane
      // and map they come from.
      QString target = it != from.link_targets.end() ? it->second : QString();
      QString frame = from.name;
      Application->Dispatch([&] { follow(href, target, frame); });
    });
    return view;
  }

  void show_frameset(const QString& html) {
    frameset_ = true;
    const QRegularExpression& frameset_tag = tag_pattern(QStringLiteral("<frameset\\b[^>]*>"));
    QString set_tag = frameset_tag.match(html).captured(0);
    // Only rows without cols stacks the frames; both or neither puts them side by side.
    bool rows = !attribute(set_tag, QStringLiteral("rows")).isEmpty() && attribute(set_tag, QStringLiteral("cols")).isEmpty();
    splitter_ = new QSplitter(rows ? Qt::Vertical : Qt::Horizontal);
    layout_->addWidget(splitter_);
    const QRegularExpression& frame_tag = tag_pattern(QStringLiteral("<frame\\b[^>]*>"));
    QString dir = QFileInfo(location_.path).absolutePath();
    auto it = frame_tag.globalMatch(html);
    std::vector<Location> sources;
    while (it.hasNext()) {
      QString tag = it.next().captured(0);
      Pane pane;
      pane.name = attribute(tag, QStringLiteral("name"));
      sources.push_back(parse_location(attribute(tag, QStringLiteral("src")), dir));
      panes_.push_back(pane);
    }
    // Views are made once all panes exist, so indexes and references into panes_ hold. sources
    // runs parallel to panes_.
    for (size_t i = 0; i < panes_.size(); ++i) {
      panes_[i].view = make_view(i);
      splitter_->addWidget(panes_[i].view);
      show_in(panes_[i], sources[i], read(sources[i].path));
    }
  }

  // Shows `html` (the text of the file at `loc`) in `pane` and scrolls to the anchor.
  static void show_in(Pane& pane, const Location& loc, const QString& html) {
    pane.location = loc;
    pane.link_targets.clear();
    const QRegularExpression& anchor_tag = tag_pattern(QStringLiteral("<a\\b[^>]*>"));
    auto it = anchor_tag.globalMatch(html);
    while (it.hasNext()) {
      QString tag = it.next().captured(0);
      QString href = attribute(tag, QStringLiteral("href"));
      QString target = attribute(tag, QStringLiteral("target"));
      // emplace keeps the first target when an href occurs again.
      if (!href.isEmpty() && !target.isEmpty()) pane.link_targets.emplace(href, target);
    }
    const QRegularExpression& base_tag = tag_pattern(QStringLiteral("<base\\b[^>]*>"));
    pane.base_target = attribute(base_tag.match(html).captured(0), QStringLiteral("target"));
    // Set before setHtml so that relative images are found as the page loads; the anchor, in turn,
    // exists only after it.
    pane.view->setSearchPaths({QFileInfo(loc.path).absolutePath()});
    pane.view->setHtml(html);
    if (!loc.anchor.isEmpty()) pane.view->scrollToAnchor(loc.anchor);
  }

  void complete(const Location& loc) {
    if (owner_->OnDocumentComplete) owner_->OnDocumentComplete(owner_, loc.url());
  }

  TWebBrowser* owner_;
  QWidget* root_;
  QHBoxLayout* layout_;
  QSplitter* splitter_ = nullptr;
  std::vector<Pane> panes_;
  Location location_;
  bool frameset_ = false;
};

TWebBrowser::TWebBrowser(TComponent* owner, TWinControl* parent, const UnicodeString& name)
    : TWinControl(owner, parent, name) {
  auto* root = new QWidget(ParentContainer());
  AttachWidget(root);
  browser_ = std::make_unique<BrowserBridge>(this, root);
}

// Defined here because unique_ptr needs the complete BrowserBridge to delete it.
TWebBrowser::~TWebBrowser() = default;

void TWebBrowser::Navigate(const UnicodeString& url) {
  // A relative path here starts from the process's current folder, while links start from their
  // page's folder.
  browser_->navigate(parse_location(ToQ(url), QDir::currentPath()));
}

void TWebBrowser::Refresh() { Navigate(LocationURL()); }

UnicodeString TWebBrowser::LocationURL() const { return browser_->location(); }

// The page's own target attribute is not looked up here; the caller passes the target.
void TWebBrowser::FollowLink(const UnicodeString& href, const UnicodeString& target, const UnicodeString& from_frame) {
  browser_->follow(ToQ(href), ToQ(target), ToQ(from_frame));
}

UnicodeString TWebBrowser::DocumentText() const {
  UnicodeString out;
  for (const auto& pane : browser_->panes()) {
    // Texts "", "a", "b" give "a\nb", since no break is added while the output is still empty.
    if (!out.empty()) out += u"\n";
    out += FromQ(pane.view->toPlainText());
  }
  return out;
}

std::vector<UnicodeString> TWebBrowser::FrameNames() const {
  std::vector<UnicodeString> names;
  // An ordinary page also has a pane, unnamed, which must not be listed as a frame.
  if (!browser_->frameset()) return names;
  for (const auto& pane : browser_->panes()) names.push_back(FromQ(pane.name));
  return names;
}

UnicodeString TWebBrowser::FrameLocation(const UnicodeString& frame) const {
  const auto* pane = browser_->pane(frame);
  return pane ? pane->location.url() : UnicodeString();
}

UnicodeString TWebBrowser::FrameText(const UnicodeString& frame) const {
  const auto* pane = browser_->pane(frame);
  return pane ? FromQ(pane->view->toPlainText()) : UnicodeString();
}

void UserClickLink(TWebBrowser* browser, const UnicodeString& href, const UnicodeString& frame) {
  // Emitting the view's signal takes the same path as a real click, including the target look-up.
  // An unknown frame does nothing.
  if (QTextBrowser* view = browser->browser_->view(frame)) Q_EMIT view->anchorClicked(QUrl(ToQ(href)));
}
