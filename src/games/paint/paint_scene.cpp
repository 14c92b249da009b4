/*
 * Builds the paint game's scene in code and offers it to the app as a module on slot 4. The page,
 * its path tiles and the sparkle live in the world, where the camera can zoom them; the controls
 * and the two overlays live on the UI canvas. The buttons' closures act on one PaintingCanvas or
 * on the Game4_Paint component, while the toolbar, the layout, the tracer and the listener receive
 * pointers to the objects they work on. Build order matters: objects are made first, then wired,
 * and the layout is fitted last.
 */
#include "games/paint/paint_scene.h"

#include <functional>
#include <string>

#include "assets/drawing_kit.h"
#include "games/kit/game_scene.h"
#include "games/paint/game4_paint.h"
#include "games/paint/paint_area_event_listener.h"
#include "games/paint/paint_icon.h"
#include "games/paint/paint_layout.h"
#include "games/paint/paint_path.h"
#include "games/paint/paint_pictures.h"
#include "games/paint/paint_toolbar.h"
#include "games/paint/path_tracer.h"
#include "games/paint/pinch_zoom_camera.h"
#include "platform/audio/sound_player.h"
#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "platform/paint/painting_canvas.h"
#include "platform/physics/colliders.h"
#include "platform/render/camera.h"
#include "platform/render/render_components.h"
#include "platform/services/resources.h"
#include "platform/ui/canvas_fit.h"
#include "platform/ui/dialog.h"
#include "platform/ui/screen.h"
#include "platform/ui/ui.h"

namespace wumbly {

namespace {

// Canvas pixels per world unit of the page.
constexpr float kPagePixelsPerUnit = 10;
// The controls' sizes as built; PaintLayout places and sizes them for the screen.
constexpr float kButton = 135, kSwatch = 100;

// Turns canvas pixels (top-left origin, y down) into world units (page centre at the origin, y
// up), hence the flipped y. Pixel (0, 0) becomes (-96, 54) and (1920, 1080) becomes (96, -54).
Vec2 pageToWorld(float x, float y) {
  return {(x - kPageWidth / 2.f) / kPagePixelsPerUnit, (kPageHeight / 2.f - y) / kPagePixelsPerUnit};
}

// The children's names count: the stamp button's "Icon" is looked up by name below. The click
// handler is moved into the button, so whatever it captures by reference has to outlive the
// button.
SceneObject& roundButton(Engine& e, SceneObject& parent, const std::string& name, const std::string& icon,
                         float size, std::function<void()> onClick) {
  SceneObject& b = e.create(name, &parent);
  b.rect().sizeDelta = {size, size};
  b.add<Image>().sprite = e.resources().picture("ui/button_round");
  SceneObject& i = e.create("Icon", &b);
  i.rect().stretch();
  // A negative size on a stretched rect insets it: for size 135 it is -29.7, leaving a margin of
  // about 15 on each side.
  i.rect().sizeDelta = {-size * 0.22f, -size * 0.22f};
  Image& img = i.add<Image>();
  img.sprite = e.resources().picture(icon);
  img.preserveAspect = true;
  // The icon lies over the button's own image, so it must let presses through to it.
  img.raycastTarget = false;
  b.add<Button>().addClick(std::move(onClick));
  return b;
}

// PaintToolbar finds this child by the name "Selected" and switches it on and off. The button's
// update code has no other link to it, so renaming it here leaves the toolbar without a ring to
// show. It starts hidden, and the toolbar's update shows the one that is chosen.
void addRing(Engine& e, SceneObject& button) {
  SceneObject& ring = e.create("Selected", &button);
  ring.rect().stretch();
  ring.rect().sizeDelta = {16, 16};
  Image& img = ring.add<Image>();
  img.sprite = e.resources().picture("paint/selected");
  img.raycastTarget = false;
  ring.setActive(false);
}

// A tile of the path page at canvas pixel (x, y), with its five lights off.
void addTile(Engine& e, SceneObject& tiles, const std::string& name, float x, float y) {
  SceneObject& tile = e.create(name, &tiles);
  const Vec2 at = pageToWorld(x, y);
  tile.setLocalPosition({at.x, at.y, 0});
  auto& dot = tile.add<SpriteRenderer>();
  dot.sprite = e.resources().picture("paint/tile_dot");
  // 128 pixels of the picture cover 14 world units. The star and the bars below set their world
  // size in the same way.
  dot.pixelsPerUnit = 128.f / 14.f;
  dot.sortingOrder = 1;
  // Tiles stand 30 units apart (300 canvas pixels), so boxes of 24 leave gaps of 6. The tracer's
  // radius of 3 just spans such a gap: halfway between two neighbours it touches both.
  tile.add<BoxCollider>().size = {24, 24};
  tile.add<PaintPath>();
  SceneObject& centre = e.create("center", &tile);
  auto& star = centre.add<SpriteRenderer>();
  star.sprite = e.resources().picture("paint/tile_center");
  star.pixelsPerUnit = 128.f / 13.f;
  star.sortingOrder = 3;
  centre.setActive(false);
  // Half connectors, from the centre to the tile's edge halfway to the next tile.
  const struct {
    const char* name;
    Vec2 offset;
    float angle;
  } bars[] = {
      {"up", {0, 7.5f}, 90}, {"down", {0, -7.5f}, 270}, {"right", {7.5f, 0}, 0}, {"left", {-7.5f, 0}, 180}};
  // The dot is on layer 1, the bars on 2 and the star on 3, so the star covers the place where the
  // bars meet.
  for (const auto& b : bars) {
    SceneObject& bar = e.create(b.name, &tile);
    bar.setLocalPosition({b.offset.x, b.offset.y, 0});
    bar.setLocalRotation(b.angle);
    auto& look = bar.add<SpriteRenderer>();
    look.sprite = e.resources().picture("paint/tile_bar");
    // 128 pixels cover 15.5 units here. Centred 7.5 from the middle, that length runs from -0.25
    // to 15.25, a little past the half pitch of 15, so the bars of two neighbours overlap instead
    // of showing a seam.
    look.pixelsPerUnit = 128.f / 15.5f;
    look.sortingOrder = 2;
    bar.setActive(false);
  }
}

void buildPaintScene(Engine& e) {
  SceneObject& cameraObject = e.create("Main Camera");
  Camera& cam = cameraObject.add<Camera>();
  cam.background = Color::rgb255(255, 236, 214);
  cam.orthographicSize = 60;
  auto& zoom = cameraObject.add<PinchZoomCamera>();
  // One finger paints; two pinch and carry the view.
  zoom.panEnabled = false;
  zoom.pinchPans = true;

  // The page, in the world, so the camera zooms and pans it, on its shadow.
  SceneObject& shadow = e.create("PageShadow");
  // Shifted right and down from the page, which stays at the origin.
  shadow.setLocalPosition({0.6f, -1.2f, 0});
  auto& shade = shadow.add<SpriteRenderer>();
  shade.sprite = e.resources().picture("paint/page_shadow");
  // 240 pixels cover 204 units against the page's 192, which lets the shadow's edge show around
  // the page.
  shade.pixelsPerUnit = 240.f / 204.f;
  shade.sortingOrder = -1;
  shade.color = Color{1, 1, 1, 0.45f};
  SceneObject& page = e.create("PaintCanvas");
  auto& shown = page.add<SpriteRenderer>();
  shown.pixelsPerUnit = kPagePixelsPerUnit;
  auto& paint = page.add<PaintingCanvas>();
  // At 10 pixels per unit this makes the page 192 by 108 units, the size pageToWorld counts on.
  paint.canvasWidth = kPageWidth;
  paint.canvasHeight = kPageHeight;
  // With the canvas set, the camera zooms by pinch only while the canvas reports a gesture.
  zoom.canvas = &paint;
  // Pushed in the order of paintStickers(), so a sticker index means the same entry in both lists.
  for (const PaintSticker& st : paintStickers()) paint.stickers.push_back(st.name);

  SceneObject& tiles = e.create("PathTiles");
  const char* rows = "ABC";
  // Rows A to C go down the page and columns 1 to 5 across it: A1 is at pixel (360, 240), world
  // (-60, 30); B3 is in the middle of the page; C5 is at (1560, 840), world (60, -30).
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 5; ++c)
      addTile(e, tiles, std::string(1, rows[r]) + std::to_string(c + 1), 360.f + 300.f * float(c),
              240.f + 300.f * float(r));
  // Hidden tiles also silence the tracer, which does nothing while their parent is inactive. The
  // game gets this parent as pathTiles.
  tiles.setActive(false);
  SceneObject& tracer = e.create("PathTracer");
  tracer.add<CircleCollider>().radius = 3;
  tracer.add<PathTracer>().tiles = &tiles;

  SceneObject& effect = e.create("ShapeCompleteEffect");
  auto& burst = effect.add<ParticleSystem>();
  burst.sprite = e.resources().picture("paint/sparkle");
  // A quarter of a second at 240 a second makes about 60 sparkles, which live on for 1.4 seconds.
  burst.duration = 0.25f;
  burst.rate = 240;
  burst.lifetime = 1.4f;
  burst.speedMin = 15;
  burst.speedMax = 50;
  burst.sizeMin = 2.5f;
  burst.sizeMax = 6;
  burst.gravity = -25;
  burst.emitRadius = 4;
  burst.sortingOrder = 5;
  effect.setActive(false);

  // The page's backdrop goes behind the world; the controls above it.
  SceneObject& back = e.create("BackCanvas");
  back.add<Canvas>().sortingOrder = -10;
  back.add<CanvasFit>();
  GameScene scene = beginGameScene(e);
  // The kit makes the background on the controls' canvas. It moves to the back canvas, since on
  // layer 10 it would cover the page.
  scene.background->setParent(&back, false);
  scene.background->rect().stretch();
  scene.background->get<Image>()->color = Color::rgb255(255, 246, 232);
  Canvas& ui = *scene.canvas->get<Canvas>();
  ui.sortingOrder = 10;
  SceneObject& canvas = *scene.canvas;

  SceneObject& gameObject = e.create("Game4_Paint");
  gameObject.add<SoundPlayer>();
  auto& game = gameObject.add<Game4_Paint>();
  SceneObject& toolbarObject = e.create("PaintToolbar", &canvas);
  toolbarObject.rect().stretch();
  auto& toolbar = toolbarObject.add<PaintToolbar>();
  toolbar.canvas = &paint;
  auto& click = toolbarObject.add<SoundPlayer>();
  click.clip = e.resources().clip("sfx/touch");
  // Wraps an action so that the click sound follows it. The closure copies the action but refers
  // to the sound player, which therefore has to live as long as the buttons. Saving and the
  // dialog's tick are not wrapped and so make no click.
  auto choose = [&click](std::function<void()> f) {
    return [&click, f] {
      f();
      click.play();
    };
  };

  // The tools, undo and redo; saving, the pages either way, the clean page
  // and the brush sizes; the palette. PaintLayout places them all.
  auto& layout = toolbarObject.add<PaintLayout>();
  layout.game = &game;
  const struct {
    const char* name;
    const char* icon;
    PaintTool tool;
  } tools[] = {{"btnBrush", "paint/brush", PaintTool::Brush},
               {"btnFill", "paint/bucket", PaintTool::Fill},
               {"btnEraser", "paint/eraser", PaintTool::Eraser},
               {"btnStamp", "paint/stamp", PaintTool::Stamp}};
  // The order of the table is a contract: PaintToolbar compares a button's position in
  // toolbar.tools with the number of the current PaintTool, so a tool put elsewhere in the table
  // would light the wrong ring.
  for (const auto& t : tools) {
    SceneObject& b = roundButton(
        e, toolbarObject, t.name, t.icon, kButton, choose([&paint, tool = t.tool] {
          // The stamp pressed again offers the next sticker.
          if (tool == PaintTool::Stamp && paint.tool() == PaintTool::Stamp)
            paint.setStickerIndex(
                paint.stickerIndex() + 1 < int(paint.stickers.size()) ? paint.stickerIndex() + 1 : 0);
          // Set after the test above, so the first press on the stamp only selects it and keeps
          // the sticker. With five stickers, a further press at index 4 finds 5 < 5 false and goes
          // back to 0.
          paint.setTool(tool);
        }));
    addRing(e, b);
    toolbar.tools.push_back(&b);
    layout.tools.push_back(&b);
  }
  // Relies on the stamp being the last tool added.
  toolbar.stampIcon = toolbar.tools.back()->find("Icon")->get<Image>();
  // Undo and redo go to the layout only. They are actions and not a choice, so they have no ring
  // and must stay out of toolbar.tools.
  layout.tools.push_back(
      &roundButton(e, toolbarObject, "btnUndo", "paint/undo", kButton, choose([&paint] { paint.undo(); })));
  layout.tools.push_back(
      &roundButton(e, toolbarObject, "btnRedo", "paint/redo", kButton, choose([&paint] { paint.redo(); })));

  layout.pageButtons = {
      &roundButton(e, toolbarObject, "btnSave", "paint/save", kButton, [&game] { game.onClickSave(); }),
      &roundButton(e, toolbarObject, "btnNextPage", "paint/next_page", kButton,
                   choose([&game] { game.nextPage(); })),
      &roundButton(e, toolbarObject, "btnPreviousPage", "paint/previous_page", kButton,
                   choose([&game] { game.previousPage(); })),
      &roundButton(e, toolbarObject, "btnClearPage", "paint/clear_page", kButton,
                   choose([&game] { game.openClearDialog(); }))};
  const char* sizes[] = {"paint/size_small", "paint/size_medium", "paint/size_large"};
  // The loop's index is both the brush size given to the canvas and the button's place in
  // toolbar.sizes, which is what the ring is matched by.
  for (int i = 0; i < 3; ++i) {
    SceneObject& b = roundButton(e, toolbarObject, std::string("btnSize") + std::to_string(i + 1), sizes[i],
                                 kButton, choose([&paint, i] { paint.setBrushSize(i); }));
    addRing(e, b);
    toolbar.sizes.push_back(&b);
    layout.pageButtons.push_back(&b);
  }
  // The last three of the seven pageButtons are the sizes; keep this number in step with the loop
  // above.
  layout.sizeButtons = 3;

  SceneObject& palette = e.create("Palette", &toolbarObject);
  palette.rect().stretch();
  // The palette is read once, here: a colour added to the canvas later gets no swatch. Swatch i,
  // colour index i and toolbar.colours[i] must stay the same colour.
  const int n = int(paint.palette.size());
  for (int i = 0; i < n; ++i) {
    SceneObject& sw = e.create("Colour" + std::to_string(i + 1), &palette);
    sw.rect().sizeDelta = {kSwatch, kSwatch};
    Image& blob = sw.add<Image>();
    blob.sprite = e.resources().picture("paint/swatch");
    blob.color = paint.palette[i].color();
    SceneObject& rim = e.create("Rim", &sw);
    rim.rect().stretch();
    Image& rimImage = rim.add<Image>();
    rimImage.sprite = e.resources().picture("paint/swatch_rim");
    rimImage.raycastTarget = false;
    sw.add<Button>().addClick(choose([&paint, i] {
      paint.setColourIndex(i);
      // A colour chosen while erasing means the child wants paint again.
      if (paint.tool() == PaintTool::Eraser) paint.setTool(PaintTool::Brush);
    }));
    addRing(e, sw);
    toolbar.colours.push_back(&sw);
    layout.swatches.push_back(&sw);
  }

  // The overlay while a picture is saved: it takes every press.
  SceneObject& loading = e.create("loadingLayout", &canvas);
  loading.rect().stretch();
  // This image keeps its raycast target, which is how the overlay catches the presses meant for
  // the controls below it.
  loading.add<Image>().color = Color{0.1f, 0.1f, 0.2f, 0.55f};
  SceneObject& label = e.create("txtSaving", &loading);
  label.rect().anchorAt({0.5f, 0.5f});
  label.rect().sizeDelta = {900, 200};
  label.rect().anchoredPosition = {0, -120};
  Text& text = label.add<Text>();
  text.text = "...";
  text.fontSize = 110;
  text.bold = true;
  text.outline = Color{0.17f, 0.18f, 0.26f, 1};
  SceneObject& icon = e.create("Icon", &loading);
  icon.rect().anchorAt({0.5f, 0.5f});
  icon.rect().sizeDelta = {260, 260};
  icon.rect().anchoredPosition = {0, 110};
  Image& camIcon = icon.add<Image>();
  camIcon.sprite = e.resources().picture("paint/save");
  camIcon.raycastTarget = false;
  loading.setActive(false);

  // Wiping the page asks first, with a hold a small child does not make by
  // accident: the tick fills while it is held and wipes when full.
  SceneObject& clear = e.create("clearDialog", &canvas);
  clear.rect().stretch();
  clear.add<Image>().color = Color{0.1f, 0.1f, 0.2f, 0.55f};
  clear.add<Dialog>();
  SceneObject& sheet = e.create("ClearPage", &clear);
  sheet.rect().anchorAt({0.5f, 0.5f});
  sheet.rect().sizeDelta = {260, 260};
  sheet.rect().anchoredPosition = {0, 150};
  Image& sheetImage = sheet.add<Image>();
  sheetImage.sprite = e.resources().picture("paint/clear_page");
  sheetImage.raycastTarget = false;
  // The click does nothing on purpose, since a tap must not wipe the page. The game gets this
  // button and the "Hold" ring below to run the hold.
  SceneObject& yes = roundButton(e, clear, "btnClearYes", "paint/yes", 200, [] {});
  yes.rect().anchoredPosition = {170, -130};
  yes.get<Image>()->color = Color::rgb255(67, 160, 71);
  SceneObject& fill = e.create("Hold", &yes);
  fill.rect().stretch();
  Image& hold = fill.add<Image>();
  hold.sprite = e.resources().picture("paint/selected");
  hold.fillMethod = FillMethod::Radial360;
  // Starts empty; the ring shows how far the hold has come.
  hold.setFillAmount(0);
  hold.raycastTarget = false;
  SceneObject& no =
      roundButton(e, clear, "btnClearNo", "paint/no", 200, choose([&game] { game.closeClearDialog(); }));
  no.rect().anchoredPosition = {-170, -130};
  no.get<Image>()->color = Color::rgb255(229, 57, 53);
  clear.setActive(false);

  GameSceneLook freePlay;
  freePlay.freePlay = true;
  finishGameScene(e, scene, freePlay);
  // Above the back button too: nothing is pressed while a picture is saved.
  clear.setSiblingIndex(-1);
  // Moved after the clear dialog, so the saving overlay lies over that as well. Swapping the two
  // lines would put the dialog on top.
  loading.setSiblingIndex(-1);

  SceneObject& listenerObject = e.create("PaintAreaEventListener");
  listenerObject.add<SoundPlayer>().clip = e.resources().clip("sfx/complete");
  auto& listener = listenerObject.add<PaintAreaEventListener>();
  listener.canvas = &paint;
  listener.shapeCompleteEffect = &effect;

  game.canvas = &paint;
  game.loadingLayout = &loading;
  game.pages = paintPageNames();
  game.pages.push_back("");  // and a blank page
  game.clearDialog = &clear;
  game.btnClearYes = yes.get<Button>();
  game.clearHold = &hold;
  // In the order of the tools table: brush, fill, eraser, stamp.
  game.toolSounds = {e.resources().clip("paint/sound_brush"), e.resources().clip("paint/sound_fill"),
                     e.resources().clip("paint/sound_eraser"), e.resources().clip("paint/sound_stamp")};
  game.pathTiles = &tiles;
  game.soundSave = e.resources().clip("paint/shutter");
  game.zoom = &zoom;
  game.ui = &ui;
  // fit() runs at once, so all that the layout places has to be handed to it before that call.
  layout.back = scene.backButton;
  // Placed now, so the first frame already shows the page and the controls
  // at their size: otherwise every picture is drawn for that frame at the
  // built sizes and once more for the next.
  layout.fit();
}

}  // namespace

// The module is built on the first call and shared by all later ones, so the returned reference
// stays valid while the program runs.
const GameModule& paintGame() {
  static const GameModule module = [] {
    MenuEntry slot =
        menuSlot(4, "Game4_Paint", {"Paint", "Pintar", "Pintar"}, kit::palette::pink, drawPaintIcon);
    // Opened once a rewarded video was watched, for good: stored under the slot's name.
    slot.lockKey = "Slot4";
    return GameModule{{{slot, buildPaintScene}}, addPaintAssets, {}};
  }();
  return module;
}

}  // namespace wumbly
