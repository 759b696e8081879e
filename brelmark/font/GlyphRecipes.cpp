#include "brelmark/font/Package.h"

#include "brelmark/font/Font.h"
#include "brelmark/font/StyleMetrics.h"
#include "brelmark/glyphs/Glyph.h"

namespace bm {

namespace {

// A recipe that places nothing still gets an advance: a quarter em.
constexpr double kEmptyRecipeAdvance = 0.25;

bool recipeHas(const std::string &recipe, char c) { return recipe.find(c) != std::string::npos; }

// Steps through a recipe, placing each part it names into the new glyph.
class RecipeAssembly {
public:
    RecipeAssembly(bmPackage *package, Glyph &target, const std::string &layerName, const Metrics &metrics,
                   const RecipeBoundsFunction &boundsFn, const RecipePlaceFunction &placeFn, bool rtl,
                   std::int32_t flags)
        : package_(package), font_(*package->font), target_(target), layerName_(layerName), metrics_(metrics),
          boundsFn_(boundsFn), placeFn_(placeFn), rtl_(rtl), flags_(flags)
    {
    }

    void run(const std::string &recipe)
    {
        for (std::size_t pos = 0;;) {
            if (Glyph *part = findPart(readRecipeToken(recipe, pos))) {
                if (!base_)
                    base_ = part;
                place(*part);
            }
            ++component_;
            if (!readSeparator(recipe, pos))
                break;
        }
        if (decompose_)
            target_.decompose(font_.glyphSet());
        if (advance_ == 0)
            advance_ = metrics_.upm * kEmptyRecipeAdvance;
        target_.defaultWidth = advance_;
        target_.setAdvanceWidth(advance_, layerName_);
        font_.registerPastedGlyph(&target_);
    }

private:
    enum class Mode { first, mark, ligature };

    Glyph *findPart(const std::string &token)
    {
        if (Glyph *glyph = font_.findGlyphByAlias(token))
            return glyph;
        const std::size_t dot = token.find('.');
        return dot == std::string::npos ? nullptr : font_.findGlyphByAlias(token.substr(0, dot));
    }

    // The separator after a token; false ends the recipe.
    bool readSeparator(const std::string &recipe, std::size_t &pos)
    {
        if (pos >= recipe.size())
            return false;
        char separator = recipe[pos++];
        if (separator == '%') {
            decompose_ = true;
            if (pos >= recipe.size() || recipe[pos] != '=')
                return false;
            separator = recipe[pos++];
        }
        switch (separator) {
        case '+':
            mode_ = Mode::mark;
            mark_ = readMarkPlacement(recipe, pos, metrics_.upm);
            return true;
        case '=':
            target_.setName(recipe.substr(pos));
            font_.registerPastedGlyph(&target_);
            return false;
        case '_':
            mode_ = Mode::ligature;
            return true;
        default:
            return true;
        }
    }

    void place(Glyph &part)
    {
        switch (mode_) {
        case Mode::first: placeFirst(part); break;
        case Mode::mark: placeMark(part); break;
        case Mode::ligature: placeLigature(part); break;
        }
    }

    void placeFirst(Glyph &part)
    {
        if (flags_ & recipeComponents)
            addComponent(part, Matrix());
        else
            putOutline(part, nullptr, 0);
        placedFirst_ = &part;
        advance_ += advanceOf(part);
    }

    // Marks are always copied as outlines, so that they can be moved per glyph.
    void placeMark(Glyph &part)
    {
        if (advance_ == 0)
            advance_ = advanceOf(part) * mark_.scale;
        Point move;
        if (base_ && placedFirst_)
            move = markOffset(part);
        const Matrix m(mark_.scale, 0, 0, mark_.scale, move.x, move.y);
        putOutline(part, &m, flags_);
    }

    Point markOffset(Glyph &part)
    {
        const Rect mark = boundsOf(part);
        const Rect first = boundsOf(*placedFirst_);
        Point move(mark_.offset, 0);
        if (mark.isValid()) {
            switch (mark_.horizontal) {
            case 0: move.x = (advanceOf(*base_) - (mark.x1 + mark.x2)) / 2; break;
            case 1: move.x = first.x1 - mark.x1 - mark_.offset; break;
            case 2: move.x = first.x2 - mark.x2 + mark_.offset; break;
            default: break;
            }
        }
        const double raise = metrics_.capsHeight - metrics_.xHeight;
        switch (mark_.vertical) {
        case 0:
            // A lowercase-height accent over a capital goes up to the caps height.
            if (mark.isValid() && Glyph::isUppercaseLetter(base_) && !Glyph::isUppercaseLetter(&part)
                && mark.y1 > metrics_.xHeight / 2)
                move.y = raise;
            break;
        case 1: move.y = raise; break;
        case 3: move.y = metrics_.descender; break;
        default: break;
        }
        return move;
    }

    void placeLigature(Glyph &part)
    {
        const Glyph *left = chainLast_ ? chainLast_ : base_;
        double kern = 0;
        font_.kerning.flatValue(left->nameAtom, part.nameAtom, kern);
        // Right to left too, the advance takes the pair's kerning.
        advance_ += kern;
        if (!rtl_) {
            const Matrix m = Matrix::translation(advance_, 0);
            if (flags_ & recipeComponents)
                addComponent(part, m);
            else
                putOutline(part, &m, flags_);
        } else if (flags_ & recipeComponents) {
            // The parts set so far move right to make room at the origin.
            const Matrix shift = Matrix::translation(part.advanceWidth() + kern, 0);
            for (Component &component : target_.components)
                component.matrix.multiply(shift);
            addComponent(part, Matrix());
        } else {
            const Matrix m = Matrix::translation(part.advanceWidth() + kern, 0);
            putOutline(part, &m, flags_);
        }
        chainLast_ = &part;
        advance_ += advanceOf(part);
    }

    void addComponent(const Glyph &part, const Matrix &m)
    {
        Component component;
        component.name = part.name;
        component.matrix = m;
        target_.components.push_back(component);
    }

    void putOutline(Glyph &part, const Matrix *m, std::int32_t flags)
    {
        if (placeFn_)
            placeFn_(package_, &target_, &part, m, component_, flags, layerName_);
        else
            target_.append(&part, layerName_, m ? *m : Matrix());
    }

    Rect boundsOf(Glyph &glyph)
    {
        if (boundsFn_)
            return boundsFn_(font_, glyph, Matrix(), layerName_);
        return glyphBounds(GlyphBoundsFunction(), font_, glyph, Matrix(), layerName_);
    }

    double advanceOf(const Glyph &glyph) const { return glyph.advanceWidth(layerName_); }

    bmPackage *package_;
    Font &font_;
    Glyph &target_;
    const std::string &layerName_;
    const Metrics &metrics_;
    const RecipeBoundsFunction &boundsFn_;
    const RecipePlaceFunction &placeFn_;
    bool rtl_;
    std::int32_t flags_;

    Mode mode_ = Mode::first;
    MarkPlacement mark_;
    Glyph *base_ = nullptr;
    Glyph *placedFirst_ = nullptr;
    Glyph *chainLast_ = nullptr;
    std::int32_t component_ = 0;
    double advance_ = 0;
    bool decompose_ = false;
};

// The copy of an existing glyph as the generator's result; none when it fails.
Ref<Glyph> recipeCopyResult(bmPackage *package, Ref<Glyph> target, const std::string &newName, Glyph *source,
                            const RecipePlaceFunction &placeFn, const std::string &layerName)
{
    return bmPackage::copyGlyph(package, target.get(), newName, source, placeFn, layerName) ? target : nullptr;
}

} // namespace

} // namespace bm

bm::Ref<bm::Glyph> bmPackage::generateGlyph(bmPackage *package, const std::string &text, const std::string &name,
                                            const std::string &layerName, const bm::Metrics &metrics,
                                            const bm::RecipeBoundsFunction &boundsFn,
                                            const bm::RecipePlaceFunction &placeFn, bool rtl, std::int32_t flags)
{
    using bm::recipeHas;
    if (text.empty() || !package || !package->font)
        return nullptr;
    bm::Font &font = *package->font;
    std::string recipe = text;
    std::string newName = name;
    if (newName.empty()) {
        const std::size_t equals = text.find('=');
        if (equals != std::string::npos) {
            newName = text.substr(equals + 1);
            recipe = text.substr(0, equals);
        }
    }
    recipe = recipe.substr(0, bm::kMaxRecipeLength);
    if (newName.empty())
        newName = recipe;

    auto glyph = bm::makeRef<bm::Glyph>();
    glyph->setName(newName);
    font.registerPastedGlyph(glyph.get());

    if (!recipeHas(recipe, '+')) {
        bm::Glyph *existing = font.findGlyphByAlias(recipe);
        const bool fromAlias = (flags & bm::recipeFromAlias) != 0;
        if (existing && !fromAlias)
            return newName == recipe ? nullptr
                                     : bm::recipeCopyResult(package, glyph, newName, existing, placeFn, layerName);
        const std::string aliasRecipe = font.findAliasText(recipe);
        if (aliasRecipe.empty() && existing)
            return bm::recipeCopyResult(package, glyph, newName, existing, placeFn, layerName);
        if (!aliasRecipe.empty())
            recipe = aliasRecipe;
        if (!recipeHas(recipe, '+') && existing)
            return bm::recipeCopyResult(package, glyph, newName, existing, placeFn, layerName);
    }

    // A suffixed name whose base exists is a copy of the base's drawing and advance.
    if (recipeHas(recipe, '.') && !recipeHas(recipe, '+') && !recipeHas(recipe, '_')) {
        recipe.erase(recipe.rfind('.'));
        if (bm::Glyph *base = font.findGlyphByAlias(recipe)) {
            if (placeFn)
                placeFn(package, glyph.get(), base, nullptr, 0, 0, layerName);
            else
                glyph->append(base, layerName, bm::Matrix());
            const double advance = base->advanceWidth(layerName);
            glyph->setAdvanceWidth(advance, layerName);
            glyph->defaultWidth = advance;
            return glyph;
        }
    }

    bm::RecipeAssembly(package, *glyph, layerName, metrics, boundsFn, placeFn, rtl, flags).run(recipe);
    return glyph;
}

bool bmPackage::copyGlyph(bmPackage *package, bm::Glyph *target, const std::string &newName, bm::Glyph *source,
                          const bm::RecipePlaceFunction &placeFn, const std::string &layerName)
{
    if (!source || !target)
        return false;
    bm::Font *font = package ? package->font : nullptr;
    const auto rename = [&] {
        if (target->name == newName)
            return;
        target->setName(newName);
        if (font)
            font->registerPastedGlyph(target);
    };
    if (!placeFn) {
        target->assign(*source, true);
        rename();
        return true;
    }
    if (!placeFn(package, target, source, nullptr, 0, 0, layerName))
        return false;
    rename();
    target->setAdvanceHeight(source->advanceHeight(layerName), layerName);
    target->setAdvanceWidth(source->advanceWidth(layerName), layerName);
    target->defaultHeight = source->defaultHeight;
    target->defaultWidth = source->defaultWidth;
    return true;
}
