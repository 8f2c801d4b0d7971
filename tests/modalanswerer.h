// SPDX-License-Identifier: MIT
#pragma once

// Answers the modal windows that a test opens, from the event loop that shows them: each expected
// window gets the next queued step; any other modal window is recorded and closed, so that a test
// fails instead of hanging.

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <functional>

class ModalAnswerer : public QObject
{
public:
    ModalAnswerer()
    {
        m_timer.setInterval(20);
        connect(&m_timer, &QTimer::timeout, this, &ModalAnswerer::poll);
        m_timer.start();
    }

    // Queues a step for the next modal window of type Window.
    template<typename Window>
    void answer(std::function<void(Window *)> step)
    {
        m_steps.push_back({ [](QWidget *w) { return qobject_cast<Window *>(w) != nullptr; },
                            [step](QWidget *w) { step(qobject_cast<Window *>(w)); } });
    }

    [[nodiscard]] bool allAnswered() const { return m_steps.empty(); }
    [[nodiscard]] const QStringList &unexpected() const { return m_unexpected; }

private:
    struct Step
    {
        std::function<bool(QWidget *)> matches;
        std::function<void(QWidget *)> run;
    };

    void poll()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        if (modal == m_lastAnswered) {
            // A step that failed part-way leaves its window open: close it so the test can end.
            if (m_sinceAnswered.hasExpired(5000))
                closeUnanswered(modal);
            return;
        }
        if (!m_steps.empty() && m_steps.front().matches(modal)) {
            const Step step = m_steps.front();
            m_steps.pop_front();
            m_lastAnswered = modal;
            m_sinceAnswered.start();
            // Run from an event of its own, so that a window the step opens can be answered too.
            QTimer::singleShot(0, modal, [step, modal] { step.run(modal); });
            return;
        }
        closeUnanswered(modal);
    }

    void closeUnanswered(QWidget *modal)
    {
        m_unexpected.append(modal->metaObject()->className() + QStringLiteral(": ")
                            + modal->windowTitle());
        m_lastAnswered = modal;
        m_sinceAnswered.start();
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
        else
            modal->close();
    }

    QTimer m_timer;
    std::deque<Step> m_steps;
    QPointer<QWidget> m_lastAnswered;
    QElapsedTimer m_sinceAnswered;
    QStringList m_unexpected;
};
