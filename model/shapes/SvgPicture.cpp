#include "model/shapes/SvgPicture.h"

#include "brelmark/formats/svg/SvgPictureParser.h"

#include <string>

bool SvgPicture::load(const QByteArray &document)
{
    clear();
    svg::SvgPictureParser parser;
    valid = parser.parseText(std::string(document.constData(), static_cast<std::size_t>(document.size())),
                             pictureShapes);
    return valid;
}

void SvgPicture::clear()
{
    pictureShapes.clear();
    valid = false;
}
