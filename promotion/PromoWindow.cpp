/*
 * Builds a fixed-size promotion window and runs its looping card animation. Each child widget is
 * laid out in twips through a TwipsControl record owned by placed_, and each picture label keeps a
 * maker, so ensurePictures can redraw every label when the device-pixel ratio changes. Form_Load
 * hides the dealt cards and calls showAndAnimate, which places and shows the window and then stays
 * in Command1_Click. That loop deals, fans the board with slideBoard, and gathers it again through
 * Command2_Click until stopping() is true. Waits go through shortDelay with stopWaits_, which the
 * close path and the button's path both set before ending the program.
 */
#include "promotion/PromoWindow.h"

#include <cmath>
#include <exception>

#include <QCloseEvent>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "common/mDefs.h"
#include "platform/RunShellExecute.h"
#include "platform/ShortDelay.h"
#include "platform/WindowPlacement.h"

namespace tutor {

namespace {

// The client size in twips; the constructor converts it to pixels with the screen's twips per
// pixel.
constexpr float kClientWidth = 6615;
constexpr float kClientHeight = 7890;
const QColor kBackColour(0xC0, 0xC0, 0xC0);

// The dealt pairs and the board, in twips of the window; card 4 lies inside
// the table picture.
constexpr std::array<QPointF, PromoWindow::kDealtPairs> kPairAt = {{
    {960, 1950},
    {1260, 1140},
    {2280, 825},
    {4215, 825},
    {5025, 1140},
    {5325, 1980},
    {4935, 2640},
    {3900, 2805},
    {1380, 2610},
}};
// Cards 0 to 3 start almost on top of each other, so they show as a stack until slideBoard spreads
// them. Card 4's place is inside the table box, because its label is a child of the table.
constexpr std::array<QPointF, PromoWindow::kBoardCards> kCardAt = {{
    {2265, 1695},
    {2265, 1695},
    {2280, 1695},
    {2280, 1695},
    {1905, 1425},
}};
// The number of one-step moves slideBoard makes in each direction, so a fan followed by a gather
// returns every card to where it started.
constexpr int kFanSteps = 411;

QFont sansSerif(bool bold) {
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(8.25);
    f.setBold(bold);
    return f;
}

QFont smallFonts() {
    QFont f(QStringLiteral("Small Fonts"));
    f.setPointSizeF(6.75);
    return f;
}

// Rounds to the nearest pixel: 6615 twips at 15 twips per pixel gives 441 pixels.
int pixels(float twips, float twipsPerPixel) {
    return static_cast<int>(std::lround(static_cast<double>(twips) / twipsPerPixel));
}

}  // namespace

PromoWindow::PromoWindow(Services& services, std::function<void()> unloadMainWindow,
                         const PromoDesign& design)
    : services_(services), unloadMainWindow_(std::move(unloadMainWindow)) {
    setObjectName(design.objectName);
    setWindowTitle(design.caption);
    setFont(sansSerif(false));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kBackColour);
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);
    setAutoFillBackground(true);
    const ScreenMetrics& screen = services_.screen;
    setFixedSize(pixels(kClientWidth, screen.twipsPerPixelX()),
                 pixels(kClientHeight, screen.twipsPerPixelY()));
    // Must run before the first keepPicture, because each maker reads pictures_ at picturesRatio_.
    ensurePictures();

    // Bottom to top: the table (with board card 4 on it), the dealt pairs,
    // the jacks and board cards 0 to 3 above it.
    QWidget* table = addBox(this, QStringLiteral("Picture6"), {315, 240, 6015, 4350}, kBackColour);
    // Siblings created later are drawn above earlier ones, so the creation order below fixes the
    // stacking. Card 4 sits on the table, under the pairs, which are children of the window.
    auto* tableImage = new QLabel(table);
    tableImage->setObjectName(QStringLiteral("Picture6_image"));
    keepPicture(tableImage, [this](qreal) { return pictures_.table; });
    tableImage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    tableImage->setGeometry(table->rect());
    // Keeps the table image below card 4, which is the table client's other child.
    tableImage->lower();

    const auto cardRect = [](QPointF at) { return QRectF(at, QSizeF(405, 540)); };
    const auto boardCard = [this](int i) {
        return [this, i](qreal) { return pictures_.board[i]; };
    };
    picture1_[4] =
        addPicture(table, QStringLiteral("Picture1_4"), boardCard(4), cardRect(kCardAt[4]));
    // place() pushes its record last, so placed_.back() is the record for the label just added;
    // slideBoard moves the card through this pointer.
    cardPlace_[4] = placed_.back().get();
    for (int i = 0; i < kDealtPairs; ++i)
        picture2_[i] = addPicture(
            this, QStringLiteral("Picture2_%1").arg(i),
            [this](qreal) { return pictures_.faceDownPair; }, QRectF(kPairAt[i], QSizeF(330, 345)));
    picture3_ = addPicture(this, QStringLiteral("Picture3"),
                           [this](qreal) { return pictures_.jacks; }, {2250, 2520, 600, 630});
    for (int i = 0; i < 4; ++i) {
        picture1_[i] = addPicture(this, QStringLiteral("Picture1_%1").arg(i), boardCard(i),
                                  cardRect(kCardAt[i]));
        cardPlace_[i] = placed_.back().get();
    }
    // Card 4 and the jacks start hidden; Form_Load hides the pairs and cards 0 to 3.
    picture1_[4]->hide();
    picture3_->hide();

    QWidget* textBox = addBox(this, QStringLiteral("Picture4"), design.textBoxPlace, kBackColour);
    addLabel(textBox, QStringLiteral("Label44"), design.text, design.textPlace, sansSerif(true),
             true);

    cmdPokerRoom_ = new QPushButton(design.buttonCaption, this);
    cmdPokerRoom_->setObjectName(QStringLiteral("cmdPokerRoom"));
    cmdPokerRoom_->setFont(sansSerif(true));
    place(cmdPokerRoom_, design.buttonPlace);
    connect(cmdPokerRoom_, &QPushButton::clicked, this, [this] { cmdPokerRoom_Click(); });

    addLabel(this, QStringLiteral("Label2"), design.title, design.titlePlace, sansSerif(true));
    addLabel(this, QStringLiteral("Label28"), QStringLiteral("Reduced size image"),
             QRectF(design.reducedImageLabelAt, QSizeF(1440, 195)), sansSerif(false));
    addLabel(this, QStringLiteral("Label1"), design.notice, {15, 7470, 5775, 405}, smallFonts(),
             true);
}

PromoWindow::~PromoWindow() = default;

// The unique_ptr keeps each TwipsControl at a fixed address, so the returned reference and the
// pointers in cardPlace_ stay valid as placed_ grows.
TwipsControl& PromoWindow::place(QWidget* widget, const QRectF& twips) {
    placed_.push_back(std::make_unique<TwipsControl>(
        widget, static_cast<float>(twips.left()), static_cast<float>(twips.top()),
        static_cast<float>(twips.width()), static_cast<float>(twips.height()), services_.screen));
    return *placed_.back();
}

// Returns a plain child that covers the frame's contents rect, not the frame itself, so widgets
// added to the box sit inside its sunken border.
QWidget* PromoWindow::addBox(QWidget* parent, const QString& name, const QRectF& twips,
                             const QColor& back) {
    auto* box = new QFrame(parent);
    box->setObjectName(name);
    box->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    QPalette pal = box->palette();
    pal.setColor(QPalette::Window, back);
    box->setPalette(pal);
    box->setAutoFillBackground(true);
    place(box, twips);
    auto* client = new QWidget(box);
    client->setObjectName(name + QStringLiteral("_client"));
    client->setGeometry(box->contentsRect());
    return client;
}

QLabel* PromoWindow::addLabel(QWidget* parent, const QString& name, const QString& text,
                              const QRectF& twips, const QFont& font, bool wordWrap) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    TwipsControl& where = place(label, twips);
    label->setWordWrap(wordWrap);
    if (wordWrap) return label;
    // A label that does not wrap is widened, never narrowed, to fit its text plus 2 pixels. For
    // example, 100 pixels of text at 15 twips per pixel needs 1530 twips, and a narrower place is
    // stretched to that.
    const float textTwips = static_cast<float>(label->fontMetrics().horizontalAdvance(text) + 2) *
                            services_.screen.twipsPerPixelX();
    if (textTwips > where.width()) where.setWidth(textTwips);
    return label;
}

QLabel* PromoWindow::addPicture(QWidget* parent, const QString& name, PictureMaker picture,
                                const QRectF& twips) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    keepPicture(label, std::move(picture));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setAttribute(Qt::WA_TranslucentBackground);
    place(label, twips);
    return label;
}

// Records the maker with its label, so ensurePictures can call it again at a new ratio.
void PromoWindow::keepPicture(QLabel* label, PictureMaker picture) {
    label->setPixmap(picture(picturesRatio_));
    keptPictures_.push_back({label, std::move(picture)});
}

// Made at the device-pixel ratio of the window's screen, and again when the
// window comes to paint on a screen of another ratio.
void PromoWindow::ensurePictures() {
    // Rebuilds pictures_ before the makers run, because they read from it. When the ratio is
    // unchanged, nothing is done.
    const qreal ratio = devicePixelRatioF();
    if (ratio == picturesRatio_) return;
    picturesRatio_ = ratio;
    pictures_ = makePromoPictures(ratio);
    for (const KeptPicture& kept : keptPictures_) kept.label->setPixmap(kept.make(ratio));
}

// Draws nothing itself; the auto-filled background and the child labels do the drawing. The event
// only serves to notice a change of screen ratio.
void PromoWindow::paintEvent(QPaintEvent*) {
    ensurePictures();
}

// at() throws std::out_of_range for an index outside 0 to 4.
float PromoWindow::picture1Left(int index) const {
    return cardPlace_.at(index)->left();
}

QString PromoWindow::webPageAddress() const {
    return playOnlineUrl;
}

// Does not return while the animation runs, because Command1_Click loops, passing events, until
// stopping() is true.
void PromoWindow::Form_Load() {
    for (QLabel* pair : picture2_) pair->hide();
    for (int i = 0; i < 4; ++i) picture1_[i]->hide();
    showAndAnimate();
}

void PromoWindow::showAndAnimate() {
    placeForFirstShow(*this);
    show();
    Command1_Click();
}

void PromoWindow::shortDelay(const std::int32_t& delayTime) {
    tutor::shortDelay(delayTime, services_, &stopWaits_);
}

// Each break leaves only its inner loop. The remaining waits and the slide still run, and the
// do-while condition ends the animation.
void PromoWindow::Command1_Click() {
    EventPump& events = services_.events;
    try {
        shortDelay(1000);
        do {
            // Deal around the table; the jacks come with the eighth pair.
            for (int i = 0; i < kDealtPairs; ++i) {
                if (stopping()) break;
                picture2_[i]->show();
                shortDelay(125);
                events.processPendingEvents();
                // i == 7 is the eighth pair, so the jacks appear before the last pair is dealt.
                if (i == 7) {
                    picture3_->show();
                    shortDelay(150);
                }
            }
            shortDelay(800);
            // Lay the board as a stack, then fan it out.
            for (QLabel* card : picture1_) {
                if (stopping()) break;
                card->show();
                events.processPendingEvents();
            }
            slideBoard(+1);
            shortDelay(2500);
            if (!stopping()) Command2_Click();
            shortDelay(3500);
        } while (!stopping());
    } catch (const std::exception&) {
        // The animation stops where it failed; the window stays as it is.
    }
}

// Card 0 never moves, and card i moves i per step. After all steps, card 1 has moved 411 and card
// 4 1644, and direction -1 takes back exactly as much. A stop part way leaves the cards where they
// are.
void PromoWindow::slideBoard(int direction) {
    for (int step = 0; step < kFanSteps; ++step) {
        if (stopping()) break;
        for (int i = 1; i < kBoardCards; ++i)
            cardPlace_[i]->setLeft(cardPlace_[i]->left() + direction * i);
        services_.events.processPendingEvents();
    }
}

void PromoWindow::Command2_Click() {
    if (stopping()) return;
    EventPump& events = services_.events;
    try {
        for (QLabel* pair : picture2_) {
            pair->hide();
            events.processPendingEvents();
        }
        picture3_->hide();
        // Hidden first, then gathered, so the gathering is never seen.
        for (QLabel* card : picture1_) {
            if (stopping()) break;
            card->hide();
            events.processPendingEvents();
        }
        slideBoard(-1);
        shortDelay(400);
    } catch (const std::exception&) {
        // Only the reset ends; the animation goes on.
    }
}

// Runs once: presses already queued reach the button again inside the
// event pass, and each would open the page and pass events once more.
void PromoWindow::cmdPokerRoom_Click() {
    if (leaving_) return;
    leaving_ = true;
    RunShellExecute(services_.urls, QStringLiteral("open"), webPageAddress(), std::nullopt,
                    std::nullopt, 1);
    // A close delivered in this pass reaches closeEvent, and from there Form_QueryUnload sets
    // programEnded_.
    services_.events.processPendingEvents();
    // A close request in that pass has ended the program already.
    if (programEnded_) return;
    unloadMainWindow_();
    endProgram();
}

// Sets stopWaits_ before ending, so waits still pending in the animation loop end early.
void PromoWindow::Form_QueryUnload() {
    isEnd_ = true;
    stopWaits_ = true;
    unloadMainWindow_();
    endProgram();
}

void PromoWindow::endProgram() {
    programEnded_ = true;
    stopWaits_ = true;
    services_.ender.endProgram();
}

void PromoWindow::closeEvent(QCloseEvent* event) {
    // Skips the unload when the program has already ended, so unloadMainWindow_ and the ender run
    // only once.
    if (!programEnded_) Form_QueryUnload();
    event->accept();
}

}  // namespace tutor
