// One dialog line as the narrative view shows it.
#pragma once

#include <string>

namespace korvel::Commons::Narrative {

// Carries one finished dialog line to the view, with its texts already looked up. The constructor
// moves the strings in, and the accessors are the only way to read the fields; there are no
// setters.
class NarrativeDisplayData {
public:
    // The three flags convert silently into one another, so their order matters at the call:
    // mirrored, next, overlay.
    NarrativeDisplayData(std::string titleText, std::string contentText, std::string imageName,
                         int size, bool mirrored, bool next, bool overlay)
        : title(std::move(titleText)),
          content(std::move(contentText)),
          image(std::move(imageName)),
          fontSize(size),
          isMirrored(mirrored),
          willDisplayNext(next),
          willDisplayTheOverlay(overlay) {}

    // The reference lives only as long as this object, so a view that needs the text later must
    // copy it.
    const std::string& Title() const { return title; }
    const std::string& Content() const { return content; }
    const std::string& Image() const { return image; }
    int FontSize() const { return fontSize; }
    bool IsMirrored() const { return isMirrored; }
    bool WillDisplayNext() const { return willDisplayNext; }
    bool WillDisplayTheOverlay() const { return willDisplayTheOverlay; }

private:
    std::string title;
    std::string content;
    std::string image;
    int fontSize;
    bool isMirrored;
    bool willDisplayNext;
    bool willDisplayTheOverlay;
};

}  // namespace korvel::Commons::Narrative
