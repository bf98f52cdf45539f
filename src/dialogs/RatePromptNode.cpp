/*
 * Puts a question with two buttons on screen and uses the same buttons for a second step. While
 * the question picture exists, like calls the given callback and dislike swaps in the feedback
 * picture; after that, like opens the support page and dislike just closes. Either path ends with
 * the node removing itself.
 */
#include "dialogs/RatePromptNode.h"

#include "app/AppConfig.h"
#include "core/SoundsManager.h"
#include "platform/Application.h"
#include "widgets/Pictures.h"

namespace {

constexpr Vec2 kCardPosition{0, 60};
constexpr int kZCard = 10;
constexpr int kZButtons = 20;

constexpr float kGrowSeconds = 0.66f;
constexpr float kElasticPeriod = 2;

} // namespace

Ref<RatePromptNode> RatePromptNode::create(Callback onLiked) {
    auto prompt = make<RatePromptNode>();
    prompt->onLiked = std::move(onLiked);
    prompt->lock(true, [self = prompt.get()] { self->drawQuestion(); });
    return prompt;
}

void RatePromptNode::drawQuestion() {
    question = add(picture("ui-rateapp/back.png"), kCardPosition, kZCard);
    popIn(question.get(), 0, kGrowSeconds, kElasticPeriod);

    notLikeButton =
        add(tapPicture("ui-rateapp/button-not-like.png", [this] { clickOnNotLike(); }), {-110, -200}, kZButtons);
    likeButton = add(tapPicture("ui-rateapp/button-like.png", [this] { clickOnLike(); }), {110, -200}, kZButtons);
    for (Node* button : {notLikeButton, likeButton}) popIn(button, 0.2f, kGrowSeconds, kElasticPeriod);
}

void RatePromptNode::clickOnLike() {
    SoundsManager::manager().SysPlayClickOnButton();
    if (question) {
        onLiked();
    } else {
        tarvol::Application::shared().openURL(AppConfig::cfg().getSupportUrl("rate"));
    }
    remove();
}

void RatePromptNode::clickOnNotLike() {
    SoundsManager::manager().SysPlayClickOnButton();
    if (!question) {
        remove();
        return;
    }
    question.remove();
    // The question is gone by now, so this handler takes the closing branch above.
    notLikeButton->onBackKey([this] { clickOnNotLike(); });
    popIn(add(picture("ui-rateapp/feedback.png"), kCardPosition, kZCard), 0, kGrowSeconds, kElasticPeriod);
    for (Node* button : {notLikeButton, likeButton}) {
        // A quick tap can land while the buttons are still popping in, and that animation would go
        // on changing their scale against this one.
        button->stopActions();
        button->run(sequence(scaleTo(0.2f, 0.66f), elasticOut(kElasticPeriod, scaleTo(0.44f, 1))));
    }
}
