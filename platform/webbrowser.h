// The browser control: shows local HTML page files, follows anchors and links between local pages,
// and shows a frameset page as its frames side by side. Scripts are never run.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/controls.h"

class BrowserBridge;

class TWebBrowser : public TWinControl {
 public:
  TWebBrowser(TComponent* owner, TWinControl* parent, const UnicodeString& name);
  ~TWebBrowser() override;

  // Shows the page at `url`: a file path or file: URL, with an optional "#anchor". The file is read
  // anew every time, so a page rewritten under the same name shows what it holds now. A missing
  // file shows an empty page.
  void Navigate(const UnicodeString& url);
  void Refresh();
  // The location shown, as a file: URL (with its anchor).
  UnicodeString LocationURL() const;
  // Follows a link of the page as the user's click does: `href` relative to the page (or to the
  // frame `from_frame`), opened in the frame its `target` names ("" : where the link is).
  void FollowLink(const UnicodeString& href, const UnicodeString& target = u"",
                  const UnicodeString& from_frame = u"");

  // What is shown, as plain text (for a frameset, the frames' texts one after the other).
  UnicodeString DocumentText() const;
  // Frames of a frameset page, by name in page order; empty for an ordinary page.
  std::vector<UnicodeString> FrameNames() const;
  UnicodeString FrameLocation(const UnicodeString& frame) const;
  UnicodeString FrameText(const UnicodeString& frame) const;

  // Fired after a page (or a frame's page) was shown.
  std::function<void(TObject* Sender, const UnicodeString& URL)> OnDocumentComplete;

 private:
  friend class BrowserBridge;
  friend void UserClickLink(TWebBrowser*, const UnicodeString&, const UnicodeString&);
  std::unique_ptr<BrowserBridge> browser_;
};
