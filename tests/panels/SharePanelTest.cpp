// The share card and the WeChat follow offer: each platform button shares with its platform
// name and remote text and the card closes; touches outside close it, touches on the card do
// not; successful shares credit each time outside review mode; the follow reward comes once.
#include <gtest/gtest.h>

#include <cctype>

#include "PanelsTestSupport.h"
#include "app/MainScene.h"
#include "config/GameConfig.h"
#include "config/LocalizedText.h"
#include "model/GamePlayer.h"
#include "screens/OpenWechatTipPanel.h"
#include "screens/ScreenRollTextNode.h"
#include "screens/SharePanel.h"
#include "ui/Button.h"
#include "ui/ShadowLabel.h"

using panelstest::PanelsTest;

namespace {

class SharePanelTest : public PanelsTest {
protected:
    void SetUp() override {
        PanelsTest::SetUp();
        // The review flag sits in the shared GameConfig, which outlives a test. It is read after
        // the base SetUp has initialized the settings and put back before the base TearDown.
        m_wasInReview = GameConfig::shareConfig()->getIsInReview();
    }
    void TearDown() override {
        GameConfig::shareConfig()->setIsInReview(m_wasInReview);
        PanelsTest::TearDown();
    }
    // Returns null after a recorded failure. The panel is kept so that its closing state and
    // parent can be checked once it has left the scene.
    SharePanel* openShare(MainScene* scene) {
        SharePanel* panel = keep(SharePanel::create(-22));
        EXPECT_NE(panel, nullptr);
        if (!panel) return nullptr;
        scene->addUIWidget(panel, 40);
        quietFrames(30);  // slid in
        return panel;
    }
    bool m_wasInReview = true;
};

TEST_F(SharePanelTest, EachPlatformSharesItsRemoteTextAndClosesTheCard) {
    setRemoteParams(
        "shareAppText_weixinCircle = circle text\n"
        "shareAppText_qqzone = qzone text\n"
        "shareAppText_weibo = weibo text\n"
        "shareAppImg = https://glimmerdash.example/icon.jpg\n");
    // Shares are credited outside review mode, so the coin checks below depend on this.
    GameConfig::shareConfig()->setIsInReview(false);
    MainScene* scene = startMainScene("zh-Hans");
    struct Case {
        int button;
        const char* prefix;  // "" = to the clipboard
        const char* text;
    } cases[] = {
        {0, "", "circle text"},
        {1, "https://sns.qzone.qq.com/cgi-bin/qzshare/cgi_qzshare_onekey?url=", "qzone%20text"},
        {2, "https://service.weibo.com/share/share.php?url=", "weibo%20text"},
    };
    // The running balance the test expects: it grows by one reward per case and is compared after
    // each share.
    int credited = player()->getCoins();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Both recorders are emptied so that the size checks count this case's share alone.
        opened.clear();
        clipboard.clear();
        SharePanel* panel = openShare(scene);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(scene->m_modalPanelCount, 1);
        ui::Button* b = panel->getPlatformButton(c.button);
        ASSERT_NE(b, nullptr);
        tap(centreOf(b));
        // An empty prefix marks the clipboard case, where no address may be opened.
        if (*c.prefix) {
            ASSERT_EQ(opened.size(), 1u);
            EXPECT_EQ(opened[0].rfind(c.prefix, 0), 0u) << opened[0];
            const bool hasText =
                opened[0].find(c.text) != std::string::npos ||
                opened[0].find(std::string(c.text).replace(5, 1, "%20")) != std::string::npos;
            EXPECT_TRUE(hasText) << opened[0];
            // The slash must arrive as %2F, because the image address travels as a value inside
            // the share address.
            EXPECT_NE(opened[0].find("glimmerdash.example%2Ficon.jpg"), std::string::npos) << opened[0];
        } else {
            EXPECT_TRUE(opened.empty());
            ASSERT_EQ(clipboard.size(), 1u);
            EXPECT_NE(clipboard[0].find(c.text), std::string::npos);
        }
        // Closing starts with the tap itself; the card leaves its parent only after the frames
        // below.
        EXPECT_TRUE(panel->isClosing());
        quietFrames(30);
        EXPECT_EQ(panel->getParent(), nullptr);
        EXPECT_EQ(scene->m_modalPanelCount, 0);
        // 30 is the fallback when shareScore is not set; with it the three cases expect 30, 60 and
        // 90 coins above the starting balance.
        credited += GameConfig::shareConfig()->getIntOnlineParam("shareScore", 30);
        EXPECT_EQ(player()->getCoins(), credited);  // every successful share pays
    }
}

TEST_F(SharePanelTest, NoRewardInReviewMode) {
    GameConfig::shareConfig()->setIsInReview(true);
    MainScene* scene = startMainScene("zh-Hans");
    const int coins = player()->getCoins();
    SharePanel* panel = openShare(scene);
    ASSERT_NE(panel, nullptr);
    // Button 2 opens an address, so one entry in opened shows that the share went through and that
    // the missing coins are due to review mode.
    tap(centreOf(panel->getPlatformButton(2)));
    quietFrames(30);
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_EQ(player()->getCoins(), coins);
}

TEST_F(SharePanelTest, ATouchOutsideTheCardClosesItATouchOnTheCardDoesNot) {
    MainScene* scene = startMainScene("zh-Hans");
    SharePanel* panel = openShare(scene);
    ASSERT_NE(panel, nullptr);
    eng::Node* card = panel->getCard();
    // The card's background, away from the buttons on its left.
    tap(card->convertToWorldSpace(
        eng::Vec2(card->getContentSize().width - 20, card->getContentSize().height / 2)));
    EXPECT_FALSE(panel->isClosing());
    EXPECT_TRUE(opened.empty() && clipboard.empty());
    // No sound so far, so the single effect counted after the next tap belongs to the closing
    // touch.
    EXPECT_TRUE(sound.effects.empty());
    tap(eng::Vec2(10, 10));
    EXPECT_TRUE(panel->isClosing());
    ASSERT_EQ(sound.effects.size(), 1u);
    EXPECT_NE(sound.effects[0].find("click"), std::string::npos);
    quietFrames(30);
    EXPECT_EQ(panel->getParent(), nullptr);
    EXPECT_EQ(scene->m_modalPanelCount, 0);
}

TEST_F(SharePanelTest, TheFollowRewardIsPaidOnceWhateverTheNumberOfOffers) {
    MainScene* scene = startMainScene("zh-Hans");
    const int stones = player()->getStones();
    // Both kinds of offer draw on one reward: the first pays 5 stones, and the other kind and a
    // repeat of the first must add nothing.
    for (bool forRelive : {true, false, true}) {
        OpenWechatTipPanel* offer = keep(OpenWechatTipPanel::create(-22, forRelive));
        ASSERT_NE(offer, nullptr);
        EXPECT_EQ(offer->getTextNode()->isFinishShowing(), true);
        scene->addUIWidget(offer, 40);
        quietFrames(2);
        EXPECT_EQ(scene->m_modalPanelCount, 1);
        tap(eng::Vec2(10, 10));  // no way out but OK
        EXPECT_NE(offer->getParent(), nullptr);
        tap(centreOf(offer->getOkButton()));
        // Unlike the share card, the offer is gone right after the tap, without any frames for a
        // closing animation.
        EXPECT_EQ(offer->getParent(), nullptr);
        EXPECT_EQ(scene->m_modalPanelCount, 0);
        // 930 frames pass before the count, so a payment that comes late, or an unwanted second
        // one, would show in the sum.
        quietFrames(60 * 15 + 30);
        EXPECT_EQ(player()->getStones(), stones + 5);
    }
    // opened is not cleared between offers, so it holds one entry for each of the three.
    EXPECT_EQ(opened.size(), 3u);  // WeChat opened each time
}

TEST_F(SharePanelTest, TheOfferTextColoursTheAccountAndTheRewardRed) {
    startMainScene("zh-Hans");
    // Made just to call tokenize; its own text "a" plays no part in the checks.
    ScreenRollTextNode* probe = ScreenRollTextNode::create("a", 14, 40, 10);
    ASSERT_NE(probe, nullptr);
    const auto tokens = probe->tokenize(getTextByKey(OpenWechatTipPanel::kReliveTextKey));
    std::string red, white;
    // Joins the token texts by colour. Whatever is not pure red lands in white, so the two strings
    // together cover the whole text.
    for (const auto& t : tokens) (t.color == eng::Color3B(255, 0, 0) ? red : white) += t.text;
    EXPECT_EQ(red, "岚汐互娱5宝石");
    EXPECT_EQ(white, "即将打开微信，打开微信后搜索并关注，即可获得奖励");
    // A special text stays one token; a cut character at the end does not run past the text.
    const auto mixed = probe->tokenize("x×y#ra\xE5");
    // In UTF-8 "×" takes two bytes and must come back whole. The byte E5 starts a three-byte
    // character whose other two bytes are absent, and it must come back as a token of its own.
    ASSERT_EQ(mixed.size(), 4u);
    EXPECT_EQ(mixed[1].text, "×");
    EXPECT_EQ(mixed[3].text, "\xE5");
}

}  // namespace

// English offers break between words, never inside one; Chinese still breaks between characters.
TEST_F(SharePanelTest, TheOfferTextBreaksEnglishLinesBetweenWords) {
    startMainScene("en");
    ScreenRollTextNode* text =
        ScreenRollTextNode::create(getTextByKey(OpenWechatTipPanel::kReliveTextKey), 14, 40, 10);
    ASSERT_NE(text, nullptr);
    const auto& labels = text->getLabels();
    int breaks = 0;
    for (size_t i = 1; i < labels.size(); ++i) {
        // Labels at the same height share a line, so a change of height between neighbours marks a
        // break.
        if (labels[i]->getPositionY() == labels[i - 1]->getPositionY()) continue;
        ++breaks;
        // True for a label holding a single ASCII letter or digit. A break between "o" and "r"
        // therefore fails, while one beside a space, a comma or a Chinese character passes. The
        // cast to unsigned char is needed because isalnum is undefined for negative values.
        auto word = [](eng::Node* n) {
            const std::string& s = static_cast<ui::ShadowLabel*>(n)->getString();
            return s.size() == 1 && std::isalnum(static_cast<unsigned char>(s[0]));
        };
        EXPECT_FALSE(word(labels[i - 1]) && word(labels[i])) << "a word split at token " << i;
    }
    // Without breaks the loop would check nothing and still pass.
    EXPECT_GE(breaks, 2) << "the text takes several lines";
}
